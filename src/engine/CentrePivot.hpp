#pragma once

#include "platform/display/DisplayObject.hpp"

namespace game {

// Puts the pivot at a fraction of the object's own size and leaves its position alone,
// so the position names that point from now on.
inline void centrePivot(platform::DisplayObject& object, double fractionX = 0.5,
                        double fractionY = 0.5) {
    const platform::Rectangle bounds = object.getBounds(&object);
    object.setPivot(bounds.x + bounds.width * fractionX, bounds.y + bounds.height * fractionY);
}

} // namespace game
