/*
 * Builds the settings panel and carries out its one action, wiping the saved progress. The opener
 * gets the panel wrapped in a MenuOverlay whose functions hold it weakly. Every way of closing
 * ends in the top handler of the navigation stack, and isClosing() guards that call so that a
 * second press cannot fire somebody else's handler. A reset passes through a native alert where
 * there is one, and then returns to the main menu.
 */
#include "menu/panels/SettingsMenu.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "engine/constants/SoundNames.hpp"
#include "global/TextureLookup.hpp"
#include "menu/panels/PanelServices.hpp"
#include "platform/runtime/Log.hpp"
#include "scenes/MainScene.hpp"
#include "utils/NavigationStack.hpp"

#include <exception>

namespace game {
namespace {

constexpr double PANEL_WIDTH = 574;
constexpr double PANEL_HEIGHT = 190;
// Position of "Confirm" in the button list given to showAlert(), counted from 0. The two must
// change together, or Cancel would wipe the save.
constexpr int CONFIRM_BUTTON = 1;

} // namespace

SettingsMenu::SettingsMenu()
    : PanelMenu(PANEL_WIDTH, PANEL_HEIGHT, "settingsLabel"),
      resetSaveButton(std::make_shared<ImageButton>(getTexture("resetDataButton"))) {
    layoutButtonRow({resetSaveButton});
}

std::shared_ptr<SettingsMenu> SettingsMenu::create() {
    std::shared_ptr<SettingsMenu> menu(new SettingsMenu());
    menu->wireButtons();
    menu->listen();
    return menu;
}

MenuOverlay SettingsMenu::makeOverlay() {
    auto menu = create();
    MenuOverlay overlay;
    overlay.view = menu;
    std::weak_ptr<SettingsMenu> weak = menu;
    // The overlay may outlive the panel, so its functions look the panel up at the moment they
    // run; with the panel gone, animateIn does nothing and animateOut still reports completion.
    overlay.animateIn = [weak] {
        if (auto self = weak.lock()) {
            self->animateIn();
        }
    };
    // The panel takes itself off at the end of its exit, so the caller's completion
    // runs at once.
    overlay.animateOut = [weak](std::function<void()> done) {
        if (auto self = weak.lock()) {
            self->animateOut();
        }
        if (done) {
            done();
        }
    };
    return overlay;
}

void SettingsMenu::wireButtons() {
    std::weak_ptr<SettingsMenu> weak = std::static_pointer_cast<SettingsMenu>(shared_from_this());
    resetSaveButton->setOnTapped([weak] {
        if (auto self = weak.lock()) {
            self->onResetSave();
        }
    });
    closeButton->setOnTapped([weak] {
        if (auto self = weak.lock()) {
            self->onResume();
        }
    });
}

void SettingsMenu::animateIn() {
    playEntrance({resetSaveButton}, 0.2, 0);
}

void SettingsMenu::onStageKeyDown(int keyCode) {
    // Once the exit has begun the top handler is no longer this panel's.
    if ((keyCode != KEY_P && keyCode != KEY_ESCAPE) || isClosing()) {
        return;
    }
    GameAudio::playSfxByName(SoundNames::sfx_btnPress, 1);
    onResume();
}

void SettingsMenu::onResume() {
    // The exit is run through the stack instead of calling animateOut() here, so the opener's
    // entry is used up with it. After that the top entry belongs to another screen.
    if (isClosing()) {
        return;
    }
    NavigationStack::triggerLast();
}

void SettingsMenu::onResetSave() {
    if (!PanelServices::isAlertSupported()) {
        onConfirmResetSave();
        return;
    }
    // Off while the alert is up, so a second tap cannot stack another alert on the first.
    resetSaveButton->setEnabled(false);
    std::weak_ptr<SettingsMenu> weak = std::static_pointer_cast<SettingsMenu>(shared_from_this());
    try {
        PanelServices::alerts->showAlert(
            "Are You Sure",
            "This will reset your progress in the campaign and all coins and paw tokens",
            {"Cancel", "Confirm"}, platform::AlertChoice::DestroysData, [weak](int buttonIndex) {
                // The answer comes back later, when the panel may be gone or disposed; in that
                // case even a Confirm resets nothing.
                auto self = weak.lock();
                if (!self || self->isDisposed()) {
                    return;
                }
                if (buttonIndex == CONFIRM_BUTTON) {
                    self->onConfirmResetSave();
                }
                self->resetSaveButton->setEnabled(true);
            });
    } catch (const std::exception& error) {
        // The button stays off for this panel; nothing is reset.
        platform::logLine(std::string("Reset alert failed: ") + error.what());
    }
}

void SettingsMenu::onConfirmResetSave() {
    Application::resetSave();
    // A panel already on its way out has left the stack: its top is the exit handler.
    if (!isClosing()) {
        NavigationStack::triggerLast();
    }
    if (auto* holder = MainScene::instance()) {
        holder->showMainMenuScene();
    }
}

} // namespace game
