/*
 * Keeps one finger's current and previous stage position, converts either into an object's
 * coordinates, and tests whether its target lies within an object.
 */
#include "platform/display/Touch.hpp"

#include "platform/display/DisplayObjectContainer.hpp"

namespace platform {

Point Touch::getLocation(const DisplayObject& space) const {
    return space.globalToLocal({globalX_, globalY_});
}

Point Touch::getPreviousLocation(const DisplayObject& space) const {
    return space.globalToLocal({previousGlobalX_, previousGlobalY_});
}

bool Touch::isTouching(const DisplayObject& object) const {
    const std::shared_ptr<DisplayObject> target = target_.lock();
    // The walk starts at the target itself, so it counts; an expired target gives false.
    for (const DisplayObject* t = target.get(); t != nullptr; t = t->parent()) {
        if (t == &object) {
            return true;
        }
    }
    return false;
}

void Touch::setPosition(double x, double y) {
    // Saved before the overwrite, so exactly one earlier position survives.
    previousGlobalX_ = globalX_;
    previousGlobalY_ = globalY_;
    globalX_ = x;
    globalY_ = y;
}

} // namespace platform
