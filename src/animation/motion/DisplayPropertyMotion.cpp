/*
 * Connects easing to a weakly held display object, capturing the start values once and then
 * writing at each played frame while the object exists.
 */
#include "animation/motion/DisplayPropertyMotion.hpp"

namespace game {

void DisplayPropertyMotion::setDisplayObject(
    const std::shared_ptr<platform::DisplayObject>& object) {
    target_ = object;
    object_ = object.get();
    motionObject_ = MotionKey(object);
}

void DisplayPropertyMotion::onBeforeStart() {
    if (const auto object = target_.lock()) {
        captureStart(*object);
    }
}

void DisplayPropertyMotion::applyPosition(double progress) {
    // The base records the progress first, so getPosition() moves on even when the object is gone.
    EaseEquationMotion::applyPosition(progress);
    if (holdsWhileWriting_) {
        if (const auto object = target_.lock()) {
            write(*object, progress);
        }
    } else if (!target_.expired()) {
        // The expiry test just before is what makes the plain pointer usable; nothing holds the
        // object during this write.
        write(*object_, progress);
    }
}

} // namespace game
