/*
 * A HUD button that reacts to taps and to the keyboard. A tap pauses through the current game
 * scene, while P and Escape open the pause menu directly. The key listener sits on the native
 * stage, so its id and a weak stage pointer are kept to remove it again.
 */
#include "menu/PauseButton.hpp"

#include "Application.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "menu/PanelMenu.hpp"
#include "menu/PauseMenu.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainScene.hpp"

namespace game {

PauseButton::PauseButton() : ImageButton(getTexture("hudPauseButton")) {}

std::shared_ptr<PauseButton> PauseButton::create() {
    std::shared_ptr<PauseButton> button(new PauseButton());
    // Done after construction because listenForKeys() calls shared_from_this(), which needs an
    // existing owner.
    button->listenForKeys();
    return button;
}

PauseButton::~PauseButton() {
    // Covers a button destroyed without dispose(); an id of 0 means there is nothing to remove.
    if (keyListener != 0) {
        if (auto stage = keyStage.lock()) {
            stage->removeEventListener(keyListener);
        }
    }
}

void PauseButton::listenForKeys() {
    auto stage = getNativeStage();
    // Without a stage the button still works by touch, just without keys.
    if (!stage) {
        return;
    }
    keyStage = stage;
    std::weak_ptr<PauseButton> weak = std::static_pointer_cast<PauseButton>(shared_from_this());
    keyListener =
        stage->addEventListener(platform::KeyboardEvent::KEY_DOWN, [weak](platform::Event& e) {
            auto self = weak.lock();
            auto* key = dynamic_cast<platform::KeyboardEvent*>(&e);
            if (self && key && !self->isDisposed()) {
                self->onKeydown(key->keyCode());
            }
        });
}

void PauseButton::onTouchReleaseInside() {
    ImageButton::onTouchReleaseInside();
    if (!Application::inPlay) {
        return;
    }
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
    if (keyListener != 0) {
        if (auto stage = keyStage.lock()) {
            stage->removeEventListener(keyListener);
        }
        // Cleared so that neither the destructor nor a second dispose() removes the listener
        // again.
        keyListener = 0;
    }
    ImageButton::dispose();
}

} // namespace game
