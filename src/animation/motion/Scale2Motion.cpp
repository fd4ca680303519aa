/*
 * Scales a display object on each axis separately, from the scales found at capture to absolute
 * targets.
 */
#include "animation/motion/Scale2Motion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int Scale2Motion::getType() const {
    return MotionTypes::SCALE;
}

void Scale2Motion::setParameters(double scaleX, double scaleY) {
    targetScaleX_ = scaleX;
    targetScaleY_ = scaleY;
}

void Scale2Motion::captureStart(platform::DisplayObject& object) {
    startScaleX_ = object.scaleX();
    startScaleY_ = object.scaleY();
    // Fixed once per capture, so write computes from the start and rounding does not build up from
    // frame to frame. From 1 to 0.9 the delta is -0.1, and half progress gives 0.95.
    deltaScaleX_ = targetScaleX_ - startScaleX_;
    deltaScaleY_ = targetScaleY_ - startScaleY_;
}

void Scale2Motion::write(platform::DisplayObject& object, double progress) {
    object.setScaleX(startScaleX_ + deltaScaleX_ * progress);
    object.setScaleY(startScaleY_ + deltaScaleY_ * progress);
}

} // namespace game
