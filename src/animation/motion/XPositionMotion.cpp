#include "animation/motion/XPositionMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int XPositionMotion::getType() const {
    return MotionTypes::X;
}

void XPositionMotion::setParameters(double x) {
    targetX = x;
}

void XPositionMotion::captureStart(platform::DisplayObject& object) {
    startX = object.x();
    deltaX = targetX - startX;
}

void XPositionMotion::write(platform::DisplayObject& object, double progress) {
    object.setX(startX + deltaX * progress);
}

} // namespace game
