#pragma once

#include "display/GameLoadingMessage.hpp"
#include "interfaces/IAssetLoader.hpp"
#include "menu/preplay/PrepareGameScreen.hpp"
#include "platform/runtime/TimerService.hpp"
#include "scenes/DefaultScene.hpp"

#include <functional>
#include <memory>

namespace game {

// Stands between the menu and a play: hosts the pre-play screens, then loads what
// the play needs into a store of its own, retrying without limit, and hands over to
// the game scene.
class GameLoadingScene : public DefaultScene {
public:
    static constexpr std::int64_t WATCHDOG_MS = 15000;
    static constexpr std::int64_t RETRY_DELAY_MS = 2000;
    static constexpr std::int64_t START_DELAY_MS = 250;

    struct Store {
        std::shared_ptr<IAssetLoader> loader;
        std::function<bool()> mainStoreHasGameAtlas;
        // Registers what the scene's store loaded in the main store (the same textures).
        std::function<void()> copyIntoMainStore;
        std::function<void()> matchMainScaleFactor;
    };

    GameLoadingScene(Store store, platform::TimerService& timers, MenuHooksPtr menuHooks);
    ~GameLoadingScene() override;

    void showLevelMenu();
    void showSubLevelMenu();
    // Leaves the pre-play screens and loads.
    void startLoad();

    void addToDisplay() override;
    void removeFromDisplay() override;
    void destroy() override;

    // The directories a load queues, in order.
    static std::vector<DirectoryLoad> directoriesToLoad(bool mainHasGameAtlas, int loadedLevel,
                                                        int currentLevel, int scaleResolution);

    bool isLoading() const { return isLoading_; }
    bool isGameStarted() const { return isGameStarted_; }
    const std::shared_ptr<PrepareGameScreen>& prepareGameScreen() const { return prepareGame_; }
    const std::shared_ptr<GameLoadingMessage>& loadingMessage() const { return loadingMessage_; }

private:
    void onStart();
    void loadFiles();
    void onLoadProgress(double amount);
    void onLoadComplete();
    void onLoadFailed();
    void onStartGame();
    void refreshLoadingTimeout();
    void cancel(platform::TimerId& timer);
    platform::TimerId schedule(std::int64_t delayMs, void (GameLoadingScene::*step)());

    Store store_;
    platform::TimerService& timers_;
    std::shared_ptr<PrepareGameScreen> prepareGame_;
    std::shared_ptr<GameLoadingMessage> loadingMessage_;
    bool isLoading_ = false;
    bool isGameStarted_ = false;
    bool destroyed_ = false;
    // Bumped when a load is abandoned, so its late notices are ignored.
    std::uint64_t loadGeneration_ = 0;
    platform::TimerId loadingProgressTimeout_ = 0;
    platform::TimerId reloadTimer_ = 0;
    platform::TimerId startTimer_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace game
