#include "animation/motion/YPositionMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int YPositionMotion::getType() const {
    return MotionTypes::Y;
}

void YPositionMotion::setParameters(double y) {
    targetY = y;
}

void YPositionMotion::captureStart(platform::DisplayObject& object) {
    startY = object.y();
    deltaY = targetY - startY;
}

void YPositionMotion::write(platform::DisplayObject& object, double progress) {
    object.setY(startY + deltaY * progress);
}

} // namespace game
