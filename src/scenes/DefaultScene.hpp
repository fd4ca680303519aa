#pragma once

#include "interfaces/IGameScene.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// The base of the three scenes: attaching to the holder, and the snapshot that an
// overlay lies on while the live screen under it is out of the display.
class DefaultScene : public platform::DisplayObjectContainer, public IGameScene {
public:
    static constexpr double SNAPSHOT_WIDTH = 800;
    static constexpr double SNAPSHOT_HEIGHT = 500;

    void setDisplayContainer(std::weak_ptr<platform::DisplayObjectContainer> container) override;
    void addToDisplay() override;
    void removeFromDisplay() override;
    std::shared_ptr<platform::DisplayObject>
    addChild(std::shared_ptr<platform::DisplayObject> child) override {
        return DisplayObjectContainer::addChild(std::move(child));
    }
    // Draws the scene once into a snapshot laid on top of it; an earlier one goes first.
    void freeze() override;
    void unfreeze() override;
    // Disposes the scene with its children and forgets the holder.
    void destroy() override;
    // While frozen only the snapshot and what lies above it are drawn: the snapshot shows
    // everything under it.
    void render(platform::Painter& painter) override;

    const std::shared_ptr<platform::Image>& freezeImage() const { return freezeImage_; }

protected:
    std::shared_ptr<platform::DisplayObjectContainer> displayContainer() const {
        return displayContainer_.lock();
    }

private:
    std::weak_ptr<platform::DisplayObjectContainer> displayContainer_;
    std::shared_ptr<platform::Image> freezeImage_;
};

} // namespace game
