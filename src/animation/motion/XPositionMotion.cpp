/*
 * Slides a display object along x only, leaving y to other code or motions.
 */
#include "animation/motion/XPositionMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int XPositionMotion::getType() const {
    return MotionTypes::X;
}

void XPositionMotion::setParameters(double x) {
    targetX_ = x;
}

void XPositionMotion::captureStart(platform::DisplayObject& object) {
    startX_ = object.x();
    deltaX_ = targetX_ - startX_;
}

void XPositionMotion::write(platform::DisplayObject& object, double progress) {
    // Computed from the captured start, so progress 0 gives the start and 1 the target.
    object.setX(startX_ + deltaX_ * progress);
}

} // namespace game
