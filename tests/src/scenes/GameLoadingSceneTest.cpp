/*
 * Takes the loading scene from `startLoad` to the game scene with a fake loader and hand-driven
 * timers, so progress, failure and passing time happen when a test says so. The scene compares
 * `Application::currentLevel` with `loadedLevel` to choose what to load, retries after a failure
 * or a silence, and on success waits briefly before the holder swaps in the game. The fixture
 * holds the scene by a weak pointer alone, so its expiry proves that the swap or removal destroyed
 * it.
 */
#include "scenes/GameLoadingScene.hpp"
#include "wiring/MenuWiring.hpp"

#include "Application.hpp"
#include "constants/ApplicationConstants.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainScene.hpp"
#include "support/FakeAssetLoader.hpp"
#include "utils/NavigationStack.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

class GameLoadingSceneTest : public ::testing::Test {
protected:
    game::MenuHooksPtr menuHooks = game::MenuWiring::makeMenuHooks();
    void SetUp() override {
        Application::currentLevel = 1;
        Application::loadedLevel = 1;
        // The first factory stays empty because these tests never ask for that scene.
        holder = std::make_shared<MainScene>(MainScene::Factories{
            {},
            [this] {
                auto scene = std::make_shared<GameLoadingScene>(storeParts(), timers, menuHooks);
                loading = scene;
                return scene;
            },
            [this] {
                ++gamesMade;
                return GameScene::create(game::MenuWiring::makePlayShellHooks(menuHooks));
            }});
        // Shows the scene without starting its load, so a test can still change the levels before
        // `startLoad`.
        holder->showLoadGameScene();
    }
    void TearDown() override {
        // The scenes go first, while the timers and the loader they were given still exist.
        holder->dispose();
        NavigationStack::clear();
        Application::currentLevel = 1;
        Application::loadedLevel = 1;
    }
    GameLoadingScene::Store storeParts() {
        GameLoadingScene::Store parts;
        parts.loader = loader;
        // Reads the member at the time of the call, so a test may change it after the scene is
        // made.
        parts.mainStoreHasGameAtlas = [this] { return hasGameAtlas; };
        parts.copyIntoMainStore = [this] { ++copies; };
        return parts;
    }
    // Use the result as a temporary: a kept copy would hold the scene alive and spoil the
    // `expired` checks. It is null once the scene is gone.
    std::shared_ptr<GameLoadingScene> scene() { return loading.lock(); }

    platform::ManualTimerService timers;
    std::shared_ptr<testsupport::FakeAssetLoader> loader =
        std::make_shared<testsupport::FakeAssetLoader>();
    std::shared_ptr<MainScene> holder;
    std::weak_ptr<GameLoadingScene> loading;
    bool hasGameAtlas = true;
    int copies = 0;
    int gamesMade = 0;
};

TEST(GameLoadingSceneDirectoriesTest, QueuesOnlyWhatIsMissing) {
    struct Case {
        bool hasGameAtlas;
        int loaded, current;
        std::vector<std::string> paths;
    };
    // Equal levels add no level sets, and a missing atlas adds the game set in front. The last
    // argument, 2 here, gives the "2x" at the end of the paths.
    const Case cases[] = {
        {true, 1, 1, {}},
        {false, 1, 1, {"assets/textures/game/2x"}},
        {true, 1, 3, {"assets/textures/levels/3/2x", "assets/textures/levels_background/3/2x"}},
        {false,
         2,
         4,
         {"assets/textures/game/2x", "assets/textures/levels/4/2x",
          "assets/textures/levels_background/4/2x"}},
    };
    for (const Case& c : cases) {
        auto directories =
            GameLoadingScene::directoriesToLoad(c.hasGameAtlas, c.loaded, c.current, 2);
        std::vector<std::string> paths;
        for (const auto& d : directories) {
            paths.push_back(d.path);
        }
        EXPECT_EQ(paths, c.paths);
    }
    // With all three sets missing the order is game, level, level background; of the last two, the
    // background alone is forced to a power of two.
    auto both = GameLoadingScene::directoriesToLoad(false, 1, 2, 1);
    EXPECT_EQ(both[0].storage, TextureStorage::CompressedWithAlpha);
    EXPECT_FALSE(both[1].forcePowerOfTwo);
    EXPECT_TRUE(both[2].forcePowerOfTwo);
}

TEST_F(GameLoadingSceneTest, AlreadyLoadedPlanetStartsTheGame250MsLater) {
    // A handler from before the load, which must be gone by the final count.
    NavigationStack::addEvent([] {});
    scene()->startLoad();
    EXPECT_EQ(scene()->loadingMessage()->getProgressValue(), 1);
    // Counts as started from here on, although the game scene is made 250 ms later.
    EXPECT_TRUE(scene()->isGameStarted());
    timers.advance(249);
    EXPECT_EQ(gamesMade, 0);
    timers.advance(1);
    EXPECT_EQ(gamesMade, 1);
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(loading.expired());
    // Only the game scene's own pause handler is left.
    EXPECT_EQ(NavigationStack::getLength(), 1);
}

TEST_F(GameLoadingSceneTest, AnotherPlanetLoadsItsSetsAndBecomesTheLoadedOne) {
    Application::currentLevel = 3;
    scene()->startLoad();
    // Two sets, not three, because `hasGameAtlas` is true by default.
    ASSERT_EQ(loader->lastLoad.size(), 2u);
    EXPECT_EQ(loader->lastLoad[0].path, "assets/textures/levels/3/1x");
    loader->report(0.5);
    // The loaded level changes at completion alone, so a load that breaks off half way is asked
    // for again in full.
    EXPECT_EQ(Application::loadedLevel, 1u);
    loader->report(1);
    EXPECT_EQ(Application::loadedLevel, 3u);
}

TEST_F(GameLoadingSceneTest, FailedLoadsAreRetriedWithoutLimit) {
    Application::currentLevel = 2;
    scene()->startLoad();
    // A retry comes 2000 ms after each failure: the first failure leaves the count at 1 through
    // 1999 ms, then it becomes 2, and the fourth ends at 5.
    for (int failure = 1; failure <= 4; ++failure) {
        loader->fail();
        EXPECT_FALSE(scene()->isLoading());
        timers.advance(1999);
        EXPECT_EQ(loader->loads, failure);
        timers.advance(1);
        EXPECT_EQ(loader->loads, failure + 1);
        EXPECT_EQ(loader->lastLoad.size(), 2u); // loadedLevel is unchanged: the sets again
    }
}

TEST_F(GameLoadingSceneTest, TheWatchdogCatchesALoadThatStallsOrNeverReports) {
    Application::currentLevel = 2;
    scene()->startLoad();
    // 15000 ms of silence count as a failure, and the usual 2000 ms pass before the second load.
    timers.advance(15000); // no report at all
    EXPECT_FALSE(scene()->isLoading());
    timers.advance(2000);
    EXPECT_EQ(loader->loads, 2);
    loader->report(0.3);
    timers.advance(14999);
    EXPECT_TRUE(scene()->isLoading());
    // The limit runs from the latest report, not from the start: 29998 ms into this load it is
    // still on, and one more millisecond without a report ends it.
    loader->report(0.6); // re-arms
    timers.advance(14999);
    EXPECT_TRUE(scene()->isLoading());
    timers.advance(1);
    EXPECT_FALSE(scene()->isLoading());
    timers.advance(2000);
    EXPECT_EQ(loader->loads, 3);
}

TEST_F(GameLoadingSceneTest, DestroyingTheSceneStopsEverythingItScheduled) {
    struct Case {
        const char* name;
        std::function<void(testsupport::FakeAssetLoader&)> before;
    };
    // One row for each wait the scene can be in: for the loader, for the retry, for the start of
    // the game.
    const Case cases[] = {
        {"mid load", [](auto&) {}},
        {"waiting to reload", [](auto& l) { l.fail(); }},
        {"waiting to start", [](auto& l) { l.report(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::currentLevel = 2;
        Application::loadedLevel = 1;
        holder->showLoadGameScene();
        // The loader is shared by the rounds, so its count is compared with the value before this
        // one.
        const int loadsBefore = loader->loads;
        scene()->startLoad();
        c.before(*loader);
        NavigationStack::clear();
        // Belongs to someone else: the length of 1 below shows that removing the scene leaves it
        // on the stack.
        NavigationStack::addEvent([] {});
        holder->removeCurrentScene();
        EXPECT_TRUE(loading.expired());
        // Longer than the start, retry and silence delays together, so a timer left behind would
        // go off.
        timers.advance(60000);
        loader->report(1); // a late notice of the abandoned load
        EXPECT_EQ(gamesMade, 0);
        EXPECT_EQ(copies, 0);
        EXPECT_EQ(NavigationStack::getLength(), 1);
        EXPECT_EQ(loader->loads, loadsBefore + 1);
        EXPECT_EQ(timers.pendingCount(), 0u);
    }
}

TEST(GameSceneTest, TheWorldsBottomSitsOnTheVisibleBottomEdge) {
    // Both rows fit the sum of the arguments less 540: 25 + 450 - 540 = -65 and 0 + 500 - 540 =
    // -40.
    EXPECT_DOUBLE_EQ(GameScene::gameY(25, 450), -65);
    EXPECT_DOUBLE_EQ(GameScene::gameY(0, 500), -40);
}

} // namespace
} // namespace game
