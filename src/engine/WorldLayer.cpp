/*
 * Checks a child's current parent before adding or removing it, so repeats and null are ignored,
 * as is removing another parent's child.
 */
#include "engine/WorldLayer.hpp"

namespace game {

void WorldLayer::setChildToParent(const std::shared_ptr<platform::DisplayObject>& child) {
    if (child && child->parent() != this)
        addChild(child);
}

void WorldLayer::setRemoveChildFromParent(const std::shared_ptr<platform::DisplayObject>& child) {
    if (child && child->parent() == this)
        removeChild(child);
}

} // namespace game
