/*
 * Shows the pre-play screens, then loads the chosen level's textures behind a progress message and
 * moves on to the game scene. Starting the game leads to loadFiles, whose progress reports feed a
 * watchdog; a failure or a long silence purges the loader and schedules another try. Timers and
 * loader callbacks check that the scene still exists and is not destroyed, and a generation number
 * drops reports from abandoned attempts.
 */
#include "scenes/GameLoadingScene.hpp"

#include "Application.hpp"
#include "constants/ApplicationConstants.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/MemoryHints.hpp"
#include "scenes/MainScene.hpp"
#include "utils/NavigationStack.hpp"

namespace game {

GameLoadingScene::GameLoadingScene(Store store, platform::TimerService& timers,
                                   MenuHooksPtr menuHooks)
    : store_(std::move(store)), timers_(timers) {
    prepareGame_ = PrepareGameScreen::create(std::move(menuHooks));
    prepareGame_->setStartCallback([this] { onStart(); });
    loadingMessage_ = std::make_shared<GameLoadingMessage>();
    addChild(prepareGame_);
}

GameLoadingScene::~GameLoadingScene() {
    *alive_ = false;
    cancel(loadingProgressTimeout_);
    cancel(reloadTimer_);
    cancel(startTimer_);
}

// Zero means no timer is pending. Clearing the caller's id makes a second cancel harmless.
void GameLoadingScene::cancel(platform::TimerId& timer) {
    if (timer != 0) {
        timers_.cancelTimer(timer);
        timer = 0;
    }
}

platform::TimerId GameLoadingScene::schedule(std::int64_t delayMs,
                                             void (GameLoadingScene::*step)()) {
    std::weak_ptr<bool> alive = alive_;
    return timers_.startTimer(delayMs, [this, alive, step] {
        if (!alive.expired() && !destroyed_) {
            (this->*step)();
        }
    });
}

void GameLoadingScene::showLevelMenu() {
    if (prepareGame_ && !destroyed_) {
        prepareGame_->showLevelMenu();
    }
}

void GameLoadingScene::showSubLevelMenu() {
    if (prepareGame_ && !destroyed_) {
        prepareGame_->showSubLevelMenu();
    }
}

void GameLoadingScene::onStart() {
    // Set before saving and loading, because loadFiles compares currentLevel with loadedLevel to
    // decide what to fetch.
    Application::currentLevel = Application::selectedLevel;
    Application::saveAll();
    startLoad();
}

void GameLoadingScene::startLoad() {
    if (destroyed_) {
        return;
    }
    platform::MemoryHints::collectNow();
    if (prepareGame_ && prepareGame_->parent() == this) {
        prepareGame_->removeFromParent(true);
    }
    if (loadingMessage_->parent() != this) {
        addChild(loadingMessage_);
        loadingMessage_->start();
    }
    loadFiles();
}

// With loaded level 2, current level 3, scale 2 and no game atlas, this gives
// "assets/textures/game/2x", "assets/textures/levels/3/2x" and
// "assets/textures/levels_background/3/2x". With the atlas present and the level unchanged the
// list is empty.
std::vector<DirectoryLoad> GameLoadingScene::directoriesToLoad(bool mainHasGameAtlas,
                                                               int loadedLevel, int currentLevel,
                                                               int scaleResolution) {
    const std::string s = std::to_string(scaleResolution) + "x";
    const std::string p = std::to_string(currentLevel);
    std::vector<DirectoryLoad> directories;
    if (!mainHasGameAtlas) {
        directories.push_back(
            {"assets/textures/game/" + s, TextureStorage::CompressedWithAlpha, false, false});
    }
    if (loadedLevel != currentLevel) {
        directories.push_back({"assets/textures/levels/" + p + "/" + s,
                               TextureStorage::UncompressedBgra, false, false});
        directories.push_back({"assets/textures/levels_background/" + p + "/" + s,
                               TextureStorage::UncompressedBgra, false, true});
    }
    return directories;
}

void GameLoadingScene::loadFiles() {
    // Also runs as the retry timer's step, so the id of the timer that just fired is forgotten
    // here.
    reloadTimer_ = 0;
    if (isLoading_ || destroyed_ || !store_.loader) {
        return;
    }
    isLoading_ = true;
    ++loadGeneration_;
    store_.loader->purge();
    if (store_.matchMainScaleFactor) {
        store_.matchMainScaleFactor();
    }
    const bool hasGameAtlas = store_.mainStoreHasGameAtlas && store_.mainStoreHasGameAtlas();
    for (const auto& directory : directoriesToLoad(
             hasGameAtlas, static_cast<int>(Application::loadedLevel),
             static_cast<int>(Application::currentLevel), ApplicationConstants::SCALE_RESOLUTION)) {
        store_.loader->enqueueDirectory(directory);
    }
    // Watched from the start: a load that never reports is retried too.
    refreshLoadingTimeout();
    // Captured by value: if attempt 4 fails, the counter goes to 5 and the retry makes it 6, so a
    // late report carrying 4 is ignored.
    const std::uint64_t generation = loadGeneration_;
    std::weak_ptr<bool> alive = alive_;
    store_.loader->loadQueue(
        [this, alive, generation](double amount) {
            if (!alive.expired() && !destroyed_ && generation == loadGeneration_ && isLoading_) {
                onLoadProgress(amount);
            }
        },
        [this, alive, generation](const std::string& message) {
            if (!alive.expired() && !destroyed_ && generation == loadGeneration_ && isLoading_) {
                platform::logLine("Game load failed : " + message);
                onLoadFailed();
            }
        });
}

// Restarted by each progress report, so the limit applies to the silence between reports and not
// to the whole load.
void GameLoadingScene::refreshLoadingTimeout() {
    cancel(loadingProgressTimeout_);
    loadingProgressTimeout_ = schedule(WATCHDOG_MS, &GameLoadingScene::onLoadFailed);
}

void GameLoadingScene::onLoadProgress(double amount) {
    refreshLoadingTimeout();
    loadingMessage_->setProgressValue(amount);
    if (amount >= 1) {
        onLoadComplete();
    }
}

void GameLoadingScene::onLoadComplete() {
    isLoading_ = false;
    cancel(loadingProgressTimeout_);
    Application::loadedLevel = Application::currentLevel;
    // The flag lets only the first completed load schedule the start.
    if (!isGameStarted_) {
        isGameStarted_ = true;
        startTimer_ = schedule(START_DELAY_MS, &GameLoadingScene::onStartGame);
    }
}

void GameLoadingScene::onLoadFailed() {
    cancel(loadingProgressTimeout_);
    if (!isLoading_) {
        return;
    }
    // Raised before the purge, so a callback arriving from the abandoned attempt no longer
    // matches.
    ++loadGeneration_;
    platform::MemoryHints::collectNow();
    store_.loader->purge();
    // Must be cleared before the retry, since loadFiles returns at once while a load is marked as
    // running.
    isLoading_ = false;
    cancel(reloadTimer_);
    reloadTimer_ = schedule(RETRY_DELAY_MS, &GameLoadingScene::loadFiles);
}

void GameLoadingScene::onStartGame() {
    startTimer_ = 0;
    isGameStarted_ = true;
    NavigationStack::clear();
    loadingMessage_->setLoadingText("");
    // The textures are handed over before the game scene is shown.
    if (store_.copyIntoMainStore) {
        store_.copyIntoMainStore();
    }
    if (auto* holder = MainScene::instance()) {
        holder->showGameScene();
    }
}

void GameLoadingScene::addToDisplay() {
    // The cover's bar runs only while the cover shows; the pre-play screens come first.
    if (loadingMessage_->parent() == this) {
        loadingMessage_->start();
    }
    DefaultScene::addToDisplay();
}

void GameLoadingScene::removeFromDisplay() {
    loadingMessage_->stop();
    DefaultScene::removeFromDisplay();
}

void GameLoadingScene::destroy() {
    if (destroyed_) {
        return;
    }
    // Set before anything is torn down, so callbacks that arrive during the teardown do nothing.
    destroyed_ = true;
    cancel(loadingProgressTimeout_);
    cancel(reloadTimer_);
    cancel(startTimer_);
    if (isLoading_ && store_.loader) {
        // Abandon the load: nothing of it may reach a store nobody owns any more.
        store_.loader->purge();
        isLoading_ = false;
    }
    DefaultScene::destroy();
    // The message is not a child before loading starts, and the pre-play screen is no longer one
    // afterwards, so disposing the children alone could miss either.
    loadingMessage_->dispose();
    if (prepareGame_) {
        prepareGame_->dispose();
    }
    store_ = {};
}

} // namespace game
