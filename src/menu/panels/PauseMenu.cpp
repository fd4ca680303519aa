#include "menu/panels/PauseMenu.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "constants/TrackingNames.hpp"
#include "engine/Game.hpp"
#include "engine/constants/SoundNames.hpp"
#include "global/ExitApplication.hpp"
#include "global/InPlayFlag.hpp"
#include "global/TextureLookup.hpp"
#include "messages/PlayPauseHold.hpp"
#include "profile/SaturatingAdd.hpp"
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
    return show(*holder, false);
}

std::shared_ptr<PauseMenu> PauseMenu::openOnDeactivate() {
    auto* holder = MainScene::instance();
    if (!holder || showing()) {
        return nullptr;
    }
    // One panel on return: one still leaving after a resume goes at once.
    const auto children = holder->children();
    for (const auto& child : children) {
        if (auto leaving = std::dynamic_pointer_cast<PauseMenu>(child); leaving) {
            holder->removeChild(leaving, true);
        }
    }
    return show(*holder, !Application::inPlay);
}

std::shared_ptr<PauseMenu> PauseMenu::showing() {
    auto menu = showing_.lock();
    return menu && !menu->isClosing() && !menu->isDisposed() ? menu : nullptr;
}

std::shared_ptr<PauseMenu> PauseMenu::show(platform::DisplayObjectContainer& holder,
                                           bool overStoppedPlay) {
    auto menu = create();
    menu->pauseHold_ = PlayPauseHold::take();
    if (overStoppedPlay) {
        menu->guardBack();
    }
    menu->animateIn();
    holder.addChild(menu);
    showing_ = menu;
    return menu;
}

// Back does nothing while the panel is up, even over a help or the continue offer whose
// own entry lies beneath; once the panel has gone, a press goes on to that entry.
struct PauseMenu::BackGuard {
    std::weak_ptr<PauseMenu> panel;

    void operator()() const {
        const auto shown = panel.lock();
        if (shown && !shown->isClosing() && !shown->isDisposed()) {
            shown->guardBack();
            return;
        }
        NavigationStack::triggerLast();
    }
};

void PauseMenu::guardBack() {
    backGuard_ =
        NavigationStack::push(BackGuard{std::static_pointer_cast<PauseMenu>(shared_from_this())});
}

void PauseMenu::dropBackGuard() {
    backGuard_.reset();
}

bool PauseMenu::letPlayGo() {
    if (pauseHold_.held()) {
        return pauseHold_.release(true, RESUME_DELAY_MS);
    }
    // P or Escape again while the panel leaves: the wait starts over.
    if (InPlayFlag::isResumePending()) {
        Application::togglePause(RESUME_DELAY_MS);
        return true;
    }
    return false;
}

void PauseMenu::dropHold() {
    pauseHold_.release(false);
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
    // A help or the continue offer still up beneath keeps its own quiet hold.
    quiet_.reset();
    dropBackGuard();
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
    // A help or the continue offer that the panel came up over keeps the play, and the
    // back key, until it goes itself.
    if (letPlayGo()) {
        if (auto scene = currentGameScene()) {
            scene->onResume();
        }
    }
}

void PauseMenu::onRestart() {
    // Left over a scene that is no play any more (the home key): just close.
    auto scene = currentGameScene();
    animateOut();
    dropHold();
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
    dropHold();
    if (!scene) {
        return;
    }
    addSaturating(Application::gamePlays, 1);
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

PauseMenu::~PauseMenu() {
    PauseMenu::dispose();
}

void PauseMenu::dispose() {
    if (isDisposed()) {
        return;
    }
    // Taken off without its own way out (Home, a scene change): the play it held is gone.
    dropHold();
    dropBackGuard();
    quiet_.reset();
    PanelMenu::dispose();
}

} // namespace game
