#pragma once

#include "platform/display/Geometry.hpp"

#include <memory>

namespace platform {

class DisplayObject;

enum class TouchPhase {
    Began,
    Moved,
    Stationary, // another finger changed; this one did not
    Ended,
    // Ended without being lifted: the app lost it, or a swipe or drag took it over from
    // what it began on. Never a tap.
    Cancelled,
};

// The record of one finger, from its start to its end. The same record is updated as
// the finger moves, so holders see its latest position. Positions are in stage units.
class Touch {
public:
    explicit Touch(int id) : id_(id) {}

    int id() const { return id_; }
    TouchPhase phase() const { return phase_; }
    double globalX() const { return globalX_; }
    double globalY() const { return globalY_; }
    double previousGlobalX() const { return previousGlobalX_; }
    double previousGlobalY() const { return previousGlobalY_; }
    // The object under the finger when it began; fixed for the touch's life. Held
    // weakly (the stage keeps its live touches), so null once the target is gone.
    std::shared_ptr<DisplayObject> target() const { return target_.lock(); }

    // The current position in `space`'s coordinates.
    Point getLocation(const DisplayObject& space) const;
    Point getPreviousLocation(const DisplayObject& space) const;
    // Whether the target is `object` or lies inside it.
    bool isTouching(const DisplayObject& object) const;

    // Used by the stage, and by tests that build touches by hand.
    void setPhase(TouchPhase phase) { phase_ = phase; }
    void setPosition(double x, double y);
    void setTarget(std::shared_ptr<DisplayObject> target) { target_ = std::move(target); }

private:
    int id_;
    TouchPhase phase_ = TouchPhase::Began;
    double globalX_ = 0.0, globalY_ = 0.0;
    double previousGlobalX_ = 0.0, previousGlobalY_ = 0.0;
    std::weak_ptr<DisplayObject> target_;
};

} // namespace platform
