#include "callbacks/MotionRemoveFromDisplayDelegate.hpp"

namespace game {

MotionRemoveFromDisplayDelegate::MotionRemoveFromDisplayDelegate(
    const std::shared_ptr<platform::DisplayObject>& object, bool disposeObject)
    : displayObject(object), dispose(disposeObject) {}

void MotionRemoveFromDisplayDelegate::onMotionComplete(IMotion&) {
    if (const auto object = displayObject.lock()) {
        object->removeFromParent(dispose);
    }
}

} // namespace game
