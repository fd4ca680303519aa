/*
 * Keeps an object invisible until its motion starts.
 */
#include "callbacks/MotionHideBeforeStartDelegate.hpp"

namespace game {

MotionHideBeforeStartDelegate::MotionHideBeforeStartDelegate(
    const std::shared_ptr<platform::DisplayObject>& object)
    : displayObject_(object) {
    if (object) {
        object->setVisible(false);
    }
}

void MotionHideBeforeStartDelegate::onMotionStart(IMotion&) {
    // The weak reference does not keep the object alive; if it is gone, nothing is shown.
    if (const auto object = displayObject_.lock()) {
        object->setVisible(true);
    }
}

} // namespace game
