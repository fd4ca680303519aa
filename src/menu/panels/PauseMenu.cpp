#include "menu/panels/PauseMenu.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "constants/TrackingNames.hpp"
#include "engine/Game.hpp"
#include "engine/constants/SoundNames.hpp"
#include "global/ExitApplication.hpp"
#include "global/TextureLookup.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainScene.hpp"
#include "utils/NavigationStack.hpp"
#include "utils/Tracker.hpp"

namespace game {
namespace {

constexpr double PANEL_WIDTH = 574;
constexpr double PANEL_HEIGHT = 173;

std::shared_ptr<GameScene> currentGameScene() {
    return std::dynamic_pointer_cast<GameScene>(MainScene::currentScene());
}

} // namespace

PauseMenu::PauseMenu()
    : PanelMenu(PANEL_WIDTH, PANEL_HEIGHT, "pauseTitleLabel"),
      resumeButton(std::make_shared<ImageButton>(getTexture("resumeButton"))),
      restartButton(std::make_shared<ImageButton>(getTexture("restartButton"))),
      muteButton(std::make_shared<AudioToggleButton>()),
      quitButton(std::make_shared<ImageButton>(getTexture("quitButton"))) {
    layoutButtonRow({resumeButton, restartButton, muteButton, quitButton});
}

std::shared_ptr<PauseMenu> PauseMenu::create() {
    std::shared_ptr<PauseMenu> menu(new PauseMenu());
    menu->wireButtons();
    menu->listen();
    return menu;
}

std::shared_ptr<PauseMenu> PauseMenu::open() {
    auto* holder = MainScene::instance();
    // Without a holder to show it on, a pause could never be resumed.
    if (!Application::inPlay || !holder) {
        return nullptr;
    }
    Application::togglePause();
    auto menu = create();
    menu->animateIn();
    holder->addChild(menu);
    return menu;
}

void PauseMenu::wireButtons() {
    std::weak_ptr<PauseMenu> weak = std::static_pointer_cast<PauseMenu>(shared_from_this());
    const auto call = [weak](void (PauseMenu::*handler)()) {
        return [weak, handler] {
            if (auto self = weak.lock()) {
                ((*self).*handler)();
            }
        };
    };
    resumeButton->setOnTapped(call(&PauseMenu::onResume));
    closeButton->setOnTapped(call(&PauseMenu::onResume));
    restartButton->setOnTapped(call(&PauseMenu::onRestart));
    quitButton->setOnTapped(call(&PauseMenu::onQuit));
}

void PauseMenu::animateIn() {
    GameAudio::playSfxByName(SoundNames::sfx_pause, 1);
    if (!isDisposed() && !quiet_.held()) {
        quiet_ = QuietLoopsHold::take(QuietLoopsHold::Kind::LoopsAndMusic);
    }
    playEntrance({resumeButton, restartButton, muteButton, quitButton}, 0.15, 0.05);
}

void PauseMenu::onExitStarted() {
    quiet_.reset();
}

void PauseMenu::dispose() {
    quiet_.reset();
    PanelMenu::dispose();
}

void PauseMenu::onStageKeyDown(int keyCode) {
    if (keyCode != KEY_P && keyCode != KEY_ESCAPE) {
        return;
    }
    GameAudio::playSfxByName(SoundNames::sfx_btnPress, 1);
    onResume();
}

void PauseMenu::onResume() {
    animateOut();
    if (auto scene = currentGameScene()) {
        scene->onResume();
    }
}

void PauseMenu::onRestart() {
    // Left over a scene that is no play any more (the home key): just close.
    auto scene = currentGameScene();
    animateOut();
    if (!scene) {
        return;
    }
    NavigationStack::clear();
    if (Game::instance) {
        Game::instance->stop();
    }
    Application::togglePause();
    Tracker::sendEvent(TrackingNames::EVENT_CATEGORY_GAME, TrackingNames::EVENT_LABEL_RESTART);
    GameAudio::stopMusic();
    GameAudio::playSfxByName(SoundNames::sfx_scorePoint, 1);
    scene->restart();
    scene->pushPauseHandler();
}

void PauseMenu::onQuit() {
    auto scene = currentGameScene();
    animateOut();
    if (!scene) {
        return;
    }
    Application::gamePlays += 1;
    Application::saveAll();
    NavigationStack::clear();
    NavigationStack::addEvent(exitApplication);
    if (Game::instance) {
        Game::instance->stop();
    }
    GameAudio::stopMusic();
    Application::togglePause();
    if (auto* holder = MainScene::instance()) {
        holder->showMainMenuScene();
    }
}

} // namespace game
