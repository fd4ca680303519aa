#include "animation/motion/NumberMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int NumberMotion::getType() const {
    return MotionTypes::NUMBER;
}

void NumberMotion::setParameters(double start, double target) {
    startValue = start;
    targetValue = target;
    currentValue = start;
}

void NumberMotion::onBeforeStart() {
    currentValue = startValue;
    deltaValue = targetValue - startValue;
}

void NumberMotion::applyPosition(double progress) {
    const double previous = currentValue;
    currentValue = startValue + deltaValue * progress;
    offsetValue = currentValue - previous;
}

} // namespace game
