/*
 * Eases a display object's measured width and height to absolute targets through its size setters.
 */
#include "animation/motion/SizeMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

int SizeMotion::getType() const {
    return MotionTypes::SCALE;
}

void SizeMotion::setParameters(double width, double height) {
    targetWidth_ = width;
    targetHeight_ = height;
}

void SizeMotion::captureStart(platform::DisplayObject& object) {
    startWidth_ = object.width();
    startHeight_ = object.height();
    // Taken from the size at capture: 100 to 150 wide gives a delta of 50, so half progress writes
    // 125. A later size change does not alter this run.
    deltaWidth_ = targetWidth_ - startWidth_;
    deltaHeight_ = targetHeight_ - startHeight_;
}

void SizeMotion::write(platform::DisplayObject& object, double progress) {
    object.setWidth(startWidth_ + deltaWidth_ * progress);
    object.setHeight(startHeight_ + deltaHeight_ * progress);
}

} // namespace game
