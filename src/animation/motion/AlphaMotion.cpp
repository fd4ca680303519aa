#include "animation/motion/AlphaMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int AlphaMotion::getType() const {
    return MotionTypes::ALPHA;
}

void AlphaMotion::setParameters(double alpha) {
    targetAlpha = alpha;
}

void AlphaMotion::captureStart(platform::DisplayObject& object) {
    startAlpha = object.alpha();
    deltaAlpha = targetAlpha - startAlpha;
}

void AlphaMotion::write(platform::DisplayObject& object, double progress) {
    object.setAlpha(startAlpha + deltaAlpha * progress);
}

} // namespace game
