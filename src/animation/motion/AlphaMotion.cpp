/*
 * Turns eased progress into an alpha between the captured start and the target.
 */
#include "animation/motion/AlphaMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int AlphaMotion::getType() const {
    return MotionTypes::ALPHA;
}

void AlphaMotion::setParameters(double alpha) {
    targetAlpha_ = alpha;
}

// Runs at the first played frame, so a fade begins from the alpha the object has then; from 0.8 to
// a target of 0.2 the delta is -0.6.
void AlphaMotion::captureStart(platform::DisplayObject& object) {
    startAlpha_ = object.alpha();
    deltaAlpha_ = targetAlpha_ - startAlpha_;
}

void AlphaMotion::write(platform::DisplayObject& object, double progress) {
    object.setAlpha(startAlpha_ + deltaAlpha_ * progress);
}

} // namespace game
