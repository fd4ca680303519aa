#include "animation/motion/RotationMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int RotationMotion::getType() const {
    return MotionTypes::ROTATION;
}

void RotationMotion::setParameters(double rotation) {
    targetRotation = rotation;
}

void RotationMotion::captureStart(platform::DisplayObject& object) {
    startRotation = object.rotation();
    deltaRotation = targetRotation - startRotation;
}

void RotationMotion::write(platform::DisplayObject& object, double progress) {
    object.setRotation(startRotation + deltaRotation * progress);
}

} // namespace game
