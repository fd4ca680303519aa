/*
 * Moves a display object in a straight line from where it stands at capture to a fixed target,
 * both axes sharing one progress value.
 */
#include "animation/motion/PositionMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int PositionMotion::getType() const {
    return MotionTypes::POSITION;
}

void PositionMotion::setParameters(double x, double y) {
    targetX_ = x;
    targetY_ = y;
}

void PositionMotion::captureStart(platform::DisplayObject& object) {
    startX_ = object.x();
    startY_ = object.y();
    // The deltas are fixed here, so captureStart has to run before write; a target changed later
    // has no effect until the next capture.
    deltaX_ = targetX_ - startX_;
    deltaY_ = targetY_ - startY_;
}

void PositionMotion::write(platform::DisplayObject& object, double progress) {
    object.setPosition(startX_ + deltaX_ * progress, startY_ + deltaY_ * progress);
}

} // namespace game
