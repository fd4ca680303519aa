#include "scenes/GameScene.hpp"

#include "Application.hpp"
#include "constants/TrackingNames.hpp"
#include "global/Broadcaster.hpp"
#include "global/ExitApplication.hpp"
#include "global/FrameClock.hpp"
#include "menu/PauseMenu.hpp"
#include "scenes/MainScene.hpp"
#include "utils/NavigationStack.hpp"
#include "utils/Tracker.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr int TILE_Y_COUNT = 10;
constexpr double TILE_SIZE = 54;

} // namespace

GameScene::GameScene() {
    init();
    pushPauseHandler();
    Tracker::sendEvent(TrackingNames::EVENT_CATEGORY_GAME, TrackingNames::EVENT_LABEL_START);
    deactivateListener_ = broadcaster().addEventListener(
        ApplicationEvent::DEACTIVATE, [this](const ApplicationEvent&) {
            if (Application::isGameActive && Application::inPlay) {
                onPause();
            }
        });
}

GameScene::~GameScene() {
    if (deactivateListener_ != 0) {
        broadcaster().removeEventListener(ApplicationEvent::DEACTIVATE, deactivateListener_);
    }
}

double GameScene::gameY(double screenTop, double screenHeight) {
    return std::min(0.0, screenTop + (screenHeight - TILE_Y_COUNT * TILE_SIZE));
}

void GameScene::init() {
    hud_ = std::make_shared<TapArea>(800, 500, 0x204020, [this] { leave(); });
    hud_->setVisible(Application::isHudVisible);
    addChild(hud_);
    pauseButton_ = PauseButton::create();
    const platform::Rectangle& bounds = getScreenBounds();
    pauseButton_->setScale(std::min(1.0, bounds.width / 800));
    pauseButton_->setPosition(bounds.x + bounds.width - 10 - pauseButton_->width() / 2,
                              bounds.y + 10 + pauseButton_->height() / 2);
    addChild(pauseButton_);
}

void GameScene::pushPauseHandler() {
    std::weak_ptr<GameScene> weak;
    try {
        weak = std::dynamic_pointer_cast<GameScene>(shared_from_this());
    } catch (const std::bad_weak_ptr&) {
        // Still in the constructor: the handler finds the scene through the holder.
    }
    NavigationStack::addEvent([weak] {
        auto scene = weak.lock();
        if (!scene) {
            scene = std::dynamic_pointer_cast<GameScene>(MainScene::currentScene());
        }
        if (scene && !scene->isDisposed()) {
            scene->onPause();
        }
    });
}

void GameScene::onPause() {
    PauseMenu::open();
}

void GameScene::onResume() {
    pushPauseHandler();
    Application::togglePause(500);
}

void GameScene::restart() {
    removeChildren(0, -1, true);
    init();
}

void GameScene::leave() {
    NavigationStack::clear();
    NavigationStack::addEvent(exitApplication);
    if (auto* holder = MainScene::instance()) {
        holder->showMainMenuScene();
    }
}

void GameScene::destroy() {
    if (deactivateListener_ != 0) {
        broadcaster().removeEventListener(ApplicationEvent::DEACTIVATE, deactivateListener_);
        deactivateListener_ = 0;
    }
    DefaultScene::destroy();
    hud_.reset();
    pauseButton_.reset();
}

} // namespace game
