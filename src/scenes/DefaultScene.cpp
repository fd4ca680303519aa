/*
 * Attaches a scene to a holder it does not own and can cover the scene with a picture of itself.
 * While that picture is among the children, rendering starts from it and skips what lies below.
 */
#include "scenes/DefaultScene.hpp"

#include "global/GlobalServices.hpp"
#include "platform/render/RenderTexture.hpp"

#include <algorithm>

namespace game {

void DefaultScene::setDisplayContainer(std::weak_ptr<platform::DisplayObjectContainer> container) {
    displayContainer_ = std::move(container);
}

void DefaultScene::addToDisplay() {
    if (auto holder = displayContainer()) {
        holder->addChild(shared_from_this());
    }
}

void DefaultScene::removeFromDisplay() {
    // The parent test leaves the scene alone when it is not attached, or sits under another
    // container.
    if (auto holder = displayContainer(); holder && parent() == holder.get()) {
        holder->removeChild(this);
    }
}

void DefaultScene::freeze() {
    // An old snapshot must go first, or it would be drawn into the new one.
    unfreeze();
    auto renderer = GlobalServices::renderer;
    if (!renderer) {
        return;
    }
    auto snapshot = renderer->createRenderTexture(SNAPSHOT_WIDTH, SNAPSHOT_HEIGHT,
                                                  GlobalServices::contentScale);
    if (!snapshot) {
        return;
    }
    const platform::Matrix identity{1, 0, 0, 1, 0, 0};
    snapshot->draw(*this, &identity);
    freezeImage_ = std::make_shared<platform::Image>(snapshot);
    DisplayObjectContainer::addChild(freezeImage_);
}

void DefaultScene::unfreeze() {
    if (!freezeImage_) {
        return;
    }
    auto image = std::move(freezeImage_);
    freezeImage_.reset();
    image->removeFromParent(true);
}

void DefaultScene::render(platform::Painter& painter) {
    const auto& all = children();
    const auto snapshot =
        freezeImage_ ? std::find(all.begin(), all.end(), freezeImage_) : all.end();
    // With children background, menu, snapshot, overlay, drawing starts at index 2. Without a
    // snapshot it starts at 0.
    renderChildren(painter,
                   snapshot == all.end() ? 0 : static_cast<std::size_t>(snapshot - all.begin()));
}

void DefaultScene::destroy() {
    unfreeze();
    dispose();
    displayContainer_.reset();
}

} // namespace game
