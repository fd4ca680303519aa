/*
 * Ties the main menu's start and stop to the scene entering and leaving the display.
 */
#include "scenes/MainMenuScene.hpp"

namespace game {

MainMenuScene::MainMenuScene(MenuHooksPtr menuHooks)
    : mainMenu_(MainMenu::create(std::move(menuHooks))) {
    addChild(mainMenu_);
}

void MainMenuScene::addToDisplay() {
    DefaultScene::addToDisplay();
    mainMenu_->start();
}

void MainMenuScene::removeFromDisplay() {
    if (mainMenu_) {
        mainMenu_->stop();
    }
    DefaultScene::removeFromDisplay();
}

void MainMenuScene::destroy() {
    if (mainMenu_) {
        mainMenu_->dispose();
    }
    DefaultScene::destroy();
    // With the pointer gone, a later removeFromDisplay or destroy skips the menu.
    mainMenu_.reset();
}

} // namespace game
