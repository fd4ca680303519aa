#pragma once

#include "platform/display/Clock.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Touch.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// The root of the display tree, in design units (800 x 500 by default), the root of
// touch dispatch and the receiver of key events. It owns the frame clock.
// Make it with std::make_shared: touches and events share it.
class Stage : public DisplayObjectContainer {
public:
    static constexpr double DESIGN_WIDTH = 800.0;
    static constexpr double DESIGN_HEIGHT = 500.0;

    explicit Stage(double width = DESIGN_WIDTH, double height = DESIGN_HEIGHT);

    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    void setStageSize(double width, double height);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

    // The per-frame clock of animatables; the runtime advances it once a frame.
    Clock& clock() { return clock_; }

    // A finger at (x, y) in stage units. Began finds the target by hit test (the stage
    // when nothing else is hit); later phases keep it. Each call sends one TouchEvent to
    // the target, bubbling to the stage. Moved, Ended or Cancelled for an unknown id is
    // ignored; Began for a live id cancels the old touch first, since its end never came.
    void processTouch(int id, TouchPhase phase, double x, double y);
    // Cancels every live touch where it is (the app lost focus, say): none becomes a tap.
    void cancelTouches();
    // A swipe or a drag takes a live touch over from what it began on: the objects from
    // its target up to, not including, `claimant` hear it Cancelled, and its later phases
    // go to `claimant` and bubble up from there. `claimant` need not hold the target (a
    // list that scrolls at any drag on the stage); then the whole chain hears the cancel.
    void claimTouch(const Touch& touch, const std::shared_ptr<DisplayObject>& claimant);
    const std::vector<std::shared_ptr<Touch>>& touches() const { return touches_; }

    // Sends KeyboardEvent::KEY_DOWN; returns true when a listener prevented the default.
    bool dispatchKeyDown(int keyCode);
    bool dispatchKeyUp(int keyCode);

    // The stage takes every point of its area that nothing above it takes.
    std::shared_ptr<DisplayObject> hitTest(Point local) override;

    // Stage geometry is fixed: these do nothing.
    void setWidth(double) override {}
    void setHeight(double) override {}

private:
    void dispatchTouch(const std::shared_ptr<Touch>& changed,
                       const DisplayObject* endsBelow = nullptr);

    double stageWidth_;
    double stageHeight_;
    std::uint32_t color_ = 0x000000;
    Clock clock_;
    std::vector<std::shared_ptr<Touch>> touches_;
};

} // namespace platform
