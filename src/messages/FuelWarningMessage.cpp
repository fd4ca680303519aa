/*
 * Lays out the warning word and ties its life to the game's clock: adding it to a parent joins the
 * clock, disposing it leaves the clock. Derived classes use petInPlay to decide when to end and
 * removeAndDispose to do so.
 */
#include "messages/FuelWarningMessage.hpp"

#include "constants/FontNames.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "messages/InPlayLayers.hpp"

namespace game {

FuelWarningMessage::FuelWarningMessage(const std::string& value)
    : text_(std::make_shared<platform::TextField>(10, 10, value, FontNames::DARORIZU_EFFECTS, 20)) {
    setTouchable(false);
    text_->setAutoSize(platform::TextFieldAutoSize::Both);
    addChild(text_);
    const platform::Rectangle bounds = getBounds(this);
    setPivot(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    // Joining waits for this event because shared_from_this needs an owning shared pointer, which
    // does not exist during construction.
    addEventListener(platform::Event::ADDED, [this](platform::Event&) {
        if (!isDisposed()) {
            addToGameClock(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
        }
    });
}

std::shared_ptr<Player> FuelWarningMessage::petInPlay() {
    return Game::instance ? Game::instance->currentPlayer : nullptr;
}

void FuelWarningMessage::removeAndDispose() {
    // The parent may hold the last reference, so this one keeps the object alive until dispose
    // returns.
    auto keepAlive = shared_from_this();
    removeFromParent(true);
    dispose();
}

void FuelWarningMessage::dispose() {
    if (isDisposed()) {
        return;
    }
    removeFromGameClock(this);
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
