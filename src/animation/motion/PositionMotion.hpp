/*
 * Declares a motion that stores an absolute target and reads its starting point from the object
 * itself.
 */
#pragma once

#include "animation/motion/DisplayPropertyMotion.hpp"

namespace game {

// Eases the position of a display object.
class PositionMotion : public DisplayPropertyMotion {
public:
    int getType() const override;
    void setParameters(double x, double y);

protected:
    void captureStart(platform::DisplayObject& object) override;
    void write(platform::DisplayObject& object, double progress) override;

private:
    // Start and delta are set together by captureStart; the target comes from setParameters and
    // outlives a capture, so a new run can reuse it.
    double startX_ = 0;
    double startY_ = 0;
    double targetX_ = 0;
    double targetY_ = 0;
    double deltaX_ = 0;
    double deltaY_ = 0;
};

} // namespace game
