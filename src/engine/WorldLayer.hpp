#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>

namespace game {

// A layer of the play's world. Its two operations are safe to call without knowing
// whether the object is a child already; neither disposes it, since tiles are reused.
class WorldLayer : public platform::DisplayObjectContainer {
public:
    // Attaches `child` on top unless it is already a child of this layer.
    void setChildToParent(const std::shared_ptr<platform::DisplayObject>& child);
    // Detaches `child` when it is a child of this layer.
    void setRemoveChildFromParent(const std::shared_ptr<platform::DisplayObject>& child);
};

} // namespace game
