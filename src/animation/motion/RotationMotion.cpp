/*
 * Turns a display object from its captured rotation to an absolute target.
 */
#include "animation/motion/RotationMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int RotationMotion::getType() const {
    return MotionTypes::ROTATION;
}

void RotationMotion::setParameters(double rotation) {
    targetRotation_ = rotation;
}

void RotationMotion::captureStart(platform::DisplayObject& object) {
    startRotation_ = object.rotation();
    // A plain difference, with no wrapping to the shorter way round: from 3 to -3 radians it turns
    // back by 6, through zero.
    deltaRotation_ = targetRotation_ - startRotation_;
}

void RotationMotion::write(platform::DisplayObject& object, double progress) {
    object.setRotation(startRotation_ + deltaRotation_ * progress);
}

} // namespace game
