#include "scenes/MainMenuScene.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "engine/constants/SoundNames.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "scenes/MainScene.hpp"
#include "utils/NavigationStack.hpp"

namespace game {

MainMenuScene::MainMenuScene() {
    mainMenu_ = std::make_shared<TapArea>(800, 500, 0x3070C0, [] { onPlay(); });
    addChild(mainMenu_);
}

void MainMenuScene::addToDisplay() {
    DefaultScene::addToDisplay();
    GameAudio::playMusic(SoundNames::MENU_MUSIC);
}

void MainMenuScene::removeFromDisplay() {
    DefaultScene::removeFromDisplay();
}

void MainMenuScene::destroy() {
    DefaultScene::destroy();
    mainMenu_.reset();
}

void MainMenuScene::onPlay() {
    auto* holder = MainScene::instance();
    if (!holder) {
        return;
    }
    GameAudio::stopMusic();
    GameAudio::playSfxByName(SoundNames::sfx_scorePoint, 1);
    holder->showLoadGameScene();
    if (auto loading = std::dynamic_pointer_cast<GameLoadingScene>(MainScene::currentScene())) {
        if (Application::gamePlays == 0) {
            loading->startLoad();
        } else {
            loading->showLevelMenu();
        }
    }
    NavigationStack::addEvent(MainScene::showMainMenuSceneHandler());
}

} // namespace game
