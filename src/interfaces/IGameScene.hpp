#pragma once

#include "framework/interfaces/IDestroyable.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>

namespace game {

// A scene of the scene holder: made, attached, frozen and unfrozen any number of
// times, detached and destroyed, in that order, and never attached again.
class IGameScene : public IDestroyable {
public:
    virtual void setDisplayContainer(std::weak_ptr<platform::DisplayObjectContainer> container) = 0;
    virtual void addToDisplay() = 0;
    virtual void removeFromDisplay() = 0;
    virtual std::shared_ptr<platform::DisplayObject>
    addChild(std::shared_ptr<platform::DisplayObject> child) = 0;
    virtual void freeze() = 0;
    virtual void unfreeze() = 0;
};

} // namespace game
