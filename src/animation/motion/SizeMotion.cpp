#include "animation/motion/SizeMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int SizeMotion::getType() const {
    return MotionTypes::SCALE;
}

void SizeMotion::setParameters(double width, double height) {
    targetWidth = width;
    targetHeight = height;
}

void SizeMotion::captureStart(platform::DisplayObject& object) {
    startWidth = object.width();
    startHeight = object.height();
    deltaWidth = targetWidth - startWidth;
    deltaHeight = targetHeight - startHeight;
}

void SizeMotion::write(platform::DisplayObject& object, double progress) {
    object.setWidth(startWidth + deltaWidth * progress);
    object.setHeight(startHeight + deltaHeight * progress);
}

} // namespace game
