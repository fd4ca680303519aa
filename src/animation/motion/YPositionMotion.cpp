/*
 * Slides a display object along y only, so x stays free for another motion.
 */
#include "animation/motion/YPositionMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int YPositionMotion::getType() const {
    return MotionTypes::Y;
}

void YPositionMotion::setParameters(double y) {
    targetY_ = y;
}

void YPositionMotion::captureStart(platform::DisplayObject& object) {
    startY_ = object.y();
    // From 40 to 100 the delta is 60, and progress 0.25 writes 55.
    deltaY_ = targetY_ - startY_;
}

void YPositionMotion::write(platform::DisplayObject& object, double progress) {
    object.setY(startY_ + deltaY_ * progress);
}

} // namespace game
