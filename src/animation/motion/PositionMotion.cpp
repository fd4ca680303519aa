#include "animation/motion/PositionMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int PositionMotion::getType() const {
    return MotionTypes::POSITION;
}

void PositionMotion::setParameters(double x, double y) {
    targetX = x;
    targetY = y;
}

void PositionMotion::captureStart(platform::DisplayObject& object) {
    startX = object.x();
    startY = object.y();
    deltaX = targetX - startX;
    deltaY = targetY - startY;
}

void PositionMotion::write(platform::DisplayObject& object, double progress) {
    object.setPosition(startX + deltaX * progress, startY + deltaY * progress);
}

} // namespace game
