/*
 * Interpolates a plain number from a start to a target and records how far it moved in each step.
 */
#include "animation/motion/NumberMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int NumberMotion::getType() const {
    return MotionTypes::NUMBER;
}

void NumberMotion::setParameters(double start, double target) {
    startValue_ = start;
    targetValue_ = target;
    currentValue_ = start;
}

void NumberMotion::onBeforeStart() {
    // Rewinding here makes a replay measure its first offset from the start, not from the value
    // last reached.
    currentValue_ = startValue_;
    deltaValue_ = targetValue_ - startValue_;
}

void NumberMotion::applyPosition(double progress) {
    // Going from 10 to 20, progress 0.5 then 0.75 gives 15 then 17.5, so the second offset is 2.5.
    const double previous = currentValue_;
    currentValue_ = startValue_ + deltaValue_ * progress;
    offsetValue = currentValue_ - previous;
}

} // namespace game
