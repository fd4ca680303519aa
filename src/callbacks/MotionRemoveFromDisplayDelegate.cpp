/*
 * Removes an object from its parent once its motion completes.
 */
#include "callbacks/MotionRemoveFromDisplayDelegate.hpp"

namespace game {

MotionRemoveFromDisplayDelegate::MotionRemoveFromDisplayDelegate(
    const std::shared_ptr<platform::DisplayObject>& object, bool disposeObject)
    : displayObject_(object), dispose_(disposeObject) {}

void MotionRemoveFromDisplayDelegate::onMotionComplete(IMotion&) {
    // An object already destroyed by then is skipped, since only a weak reference is held.
    if (const auto object = displayObject_.lock()) {
        object->removeFromParent(dispose_);
    }
}

} // namespace game
