/*
 * Turns a tap or a key press into a pause. A tap is handed to the current game scene, while P and
 * Escape open the pause panel directly, and that panel checks for itself that a play is running.
 * The key subscription lives from create() to dispose().
 */
#include "menu/panels/PauseButton.hpp"

#include "Application.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "menu/panels/PanelMenu.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "platform/display/KeySubscription.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainScene.hpp"

namespace game {

PauseButton::PauseButton() : ImageButton(getTexture("hudPauseButton")) {}

std::shared_ptr<PauseButton> PauseButton::create() {
    std::shared_ptr<PauseButton> button(new PauseButton());
    // Subscribing needs shared_from_this(), which works once a shared_ptr owns the button, so it
    // cannot move into the constructor.
    button->listenForKeys();
    return button;
}

PauseButton::~PauseButton() = default;

void PauseButton::listenForKeys() {
    auto stage = getNativeStage();
    if (!stage) {
        return;
    }
    std::weak_ptr<PauseButton> weak = std::static_pointer_cast<PauseButton>(shared_from_this());
    keyListener_ =
        platform::subscribeToKey(*stage, platform::KeyboardEvent::KEY_DOWN, [weak](int keyCode) {
            auto self = weak.lock();
            if (self && !self->isDisposed()) {
                self->onKeydown(keyCode);
            }
        });
}

void PauseButton::onTouchReleaseInside() {
    ImageButton::onTouchReleaseInside();
    if (!Application::inPlay) {
        return;
    }
    // Over a scene that is not a GameScene the cast gives null and the tap does nothing more.
    if (auto scene = std::dynamic_pointer_cast<GameScene>(MainScene::currentScene())) {
        scene->onPause();
    }
}

void PauseButton::onKeydown(int keyCode) {
    if (keyCode == PanelMenu::KEY_P || keyCode == PanelMenu::KEY_ESCAPE) {
        PauseMenu::open();
    }
}

void PauseButton::dispose() {
    keyListener_.reset();
    ImageButton::dispose();
}

} // namespace game
