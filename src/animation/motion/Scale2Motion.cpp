#include "animation/motion/Scale2Motion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int Scale2Motion::getType() const {
    return MotionTypes::SCALE;
}

void Scale2Motion::setParameters(double scaleX, double scaleY) {
    targetScaleX = scaleX;
    targetScaleY = scaleY;
}

void Scale2Motion::captureStart(platform::DisplayObject& object) {
    startScaleX = object.scaleX();
    startScaleY = object.scaleY();
    deltaScaleX = targetScaleX - startScaleX;
    deltaScaleY = targetScaleY - startScaleY;
}

void Scale2Motion::write(platform::DisplayObject& object, double progress) {
    object.setScaleX(startScaleX + deltaScaleX * progress);
    object.setScaleY(startScaleY + deltaScaleY * progress);
}

} // namespace game
