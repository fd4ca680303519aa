#include "animation/motion/DisplayPropertyMotion.hpp"

namespace game {

void DisplayPropertyMotion::setDisplayObject(
    const std::shared_ptr<platform::DisplayObject>& object) {
    target_ = object;
    motionObject_ = MotionKey(object);
}

void DisplayPropertyMotion::onBeforeStart() {
    if (const auto object = target_.lock()) {
        captureStart(*object);
    }
}

void DisplayPropertyMotion::applyPosition(double progress) {
    EaseEquationMotion::applyPosition(progress);
    if (const auto object = target_.lock()) {
        write(*object, progress);
    }
}

} // namespace game
