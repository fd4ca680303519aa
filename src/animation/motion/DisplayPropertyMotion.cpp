#include "animation/motion/DisplayPropertyMotion.hpp"

namespace game {

void DisplayPropertyMotion::setDisplayObject(
    const std::shared_ptr<platform::DisplayObject>& object) {
    target = object;
    motionObject = MotionKey(object);
}

void DisplayPropertyMotion::onBeforeStart() {
    if (const auto object = target.lock()) {
        captureStart(*object);
    }
}

void DisplayPropertyMotion::applyPosition(double progress) {
    EaseEquationMotion::applyPosition(progress);
    if (const auto object = target.lock()) {
        write(*object, progress);
    }
}

} // namespace game
