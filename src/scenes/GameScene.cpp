#include "scenes/GameScene.hpp"

#include "Application.hpp"
#include "constants/TrackingNames.hpp"
#include "global/Broadcaster.hpp"
#include "global/ExitApplication.hpp"
#include "global/FrameClock.hpp"
#include "menu/panels/PauseButton.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "scenes/MainScene.hpp"
#include "scenes/StillPlayPicture.hpp"
#include "utils/NavigationStack.hpp"
#include "utils/Tracker.hpp"
#include "wiring/PlayWiring.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr int TILE_Y_COUNT = 10;
constexpr double TILE_SIZE = 54;

} // namespace

GameScene::GameScene(PlayShellHooks shell) : shell_(std::move(shell)) {
    requireHooks("GameScene", shell_);
}

std::shared_ptr<GameScene> GameScene::create(PlayShellHooks shell) {
    auto scene = std::make_shared<GameScene>(std::move(shell));
    scene->build();
    return scene;
}

void GameScene::build() {
    init();
    StillPlayPicture::prepare();
    pushPauseHandler();
    Tracker::sendEvent(TrackingNames::EVENT_CATEGORY_GAME, TrackingNames::EVENT_LABEL_START);
    deactivateListener_ =
        broadcaster().subscribe(ApplicationEvent::DEACTIVATE, [this](const ApplicationEvent&) {
            // Whatever holds a play that is not over at that moment (a help or its wait, the
            // wait after a resume, the continue offer, a respawn), it comes back still,
            // under one pause panel, rather than run on unseen or by itself on return.
            if (game_ && !game_->isStopped()) {
                PauseMenu::openOnDeactivate();
            }
        });
}

GameScene::~GameScene() = default;

double GameScene::gameY(double screenTop, double screenHeight) {
    return std::min(0.0, screenTop + (screenHeight - TILE_Y_COUNT * TILE_SIZE));
}

void GameScene::init() {
    // The HUD first: the game reads it while it is built.
    hud_ = std::make_shared<Hud>(PauseButton::create());
    game_ = std::make_shared<Game>();
    hud_->setVisible(Application::isHudVisible);
    addChild(game_);
    addChild(hud_);
    const platform::Rectangle& bounds = getScreenBounds();
    game_->setY(gameY(bounds.y, bounds.height));
    PlayWiring::wire(*game_, hud_, shell_);
    game_->init();
    game_->start();
    game_->listenForKeys(getNativeStage());
}

void GameScene::disposePlay() {
    if (game_) {
        game_->dispose();
    }
    game_.reset();
    hud_.reset();
}

void GameScene::pushPauseHandler() {
    // Still in the constructor the weak pointer is empty: the handler then finds the scene
    // through the holder.
    std::weak_ptr<GameScene> weak = std::dynamic_pointer_cast<GameScene>(weak_from_this().lock());
    NavigationStack::addEvent([weak] {
        auto scene = weak.lock();
        if (!scene) {
            scene = std::dynamic_pointer_cast<GameScene>(MainScene::currentScene());
        }
        // A back press that finds the play stopped (a help closing, the award sequence)
        // leaves the handler in place, so back pauses again once the play runs.
        if (scene && !scene->isDisposed() && !scene->onPause()) {
            scene->pushPauseHandler();
        }
    });
}

bool GameScene::onPause() {
    return PauseMenu::open() != nullptr;
}

void GameScene::onResume() {
    pushPauseHandler();
}

void GameScene::restart() {
    disposePlay();
    removeChildren(0, -1, true);
    init();
}

void GameScene::destroy() {
    deactivateListener_.reset();
    disposePlay();
    DefaultScene::destroy();
}

} // namespace game
