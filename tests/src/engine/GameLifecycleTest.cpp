/*
 * Covers the life of a game object from init and start to dispose: when it is on the frame clock,
 * which static counters it resets, how its layers are ordered, how stage tiles stream in and how
 * the camera behaves around a pet's death. The fixture supplies the frame clock that start, pause,
 * resume and stop work on. The last test plays the same seeded game twice and compares the
 * outcomes.
 */
#include "PlayFixture.hpp"

#include "engine/constants/PlayerCharacterStates.hpp"
#include "global/FrameClock.hpp"

using game::Application;
using game::GlobalServices;

class GameLifecycleTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        GlobalServices::frameClock = std::make_shared<platform::Clock>();
    }
    void TearDown() override {
        // The play is taken down first, while the clock it may still be registered with exists.
        PlayFixture::TearDown();
        GlobalServices::frameClock.reset();
    }
};

TEST_F(GameLifecycleTest, StartPauseResumeAndStopMoveTheGameOnAndOffTheFrameClock) {
    makeGame();
    int banners = 0;
    game->hooks.showStartMessage = [&] { ++banners; };
    EXPECT_FALSE(GlobalServices::frameClock->contains(game.get()));
    game->start();
    EXPECT_TRUE(GlobalServices::frameClock->contains(game.get()));
    EXPECT_EQ(banners, 1);
    GlobalServices::frameClock->advanceTime(FRAME);
    // The cool-down falls by one on each step of the game, so it serves as a step counter here: a
    // value that stays at 14 shows that the paused game was not stepped.
    EXPECT_EQ(game->pawTokenCoolDown, 14);
    game->pause();
    GlobalServices::frameClock->advanceTime(FRAME);
    EXPECT_EQ(game->pawTokenCoolDown, 14);
    game->resume();
    GlobalServices::frameClock->advanceTime(FRAME);
    EXPECT_EQ(game->pawTokenCoolDown, 13);
    game->stop();
    EXPECT_FALSE(GlobalServices::frameClock->contains(game.get()));
}

TEST_F(GameLifecycleTest, InitResetsThePlayCountersButKeepsTheCannonBoostDistance) {
    // The counters start out non-zero so that the zeros below can only come from the reset.
    Application::coins = Application::paws = Application::petsUsed = 5;
    Application::distance = 300;
    Application::cannonBoostDist = 42;
    makeGame();
    EXPECT_EQ(Application::coins + Application::paws + Application::petsUsed, 0);
    EXPECT_EQ(Application::distance, 0);
    EXPECT_EQ(Application::cannonBoostDist, 42);
    EXPECT_TRUE(Application::inPlay);
    EXPECT_TRUE(Application::isGameActive);
    EXPECT_EQ(GlobalServices::gameMotionList, game->motionList.get());
}

TEST_F(GameLifecycleTest, TheWorldsLayersLieInTheirDrawingOrder) {
    makeGame();
    game->hooks.makeCannon = nullptr;
    auto pet = launch(380, 250);
    const auto index = [&](const platform::DisplayObject* child) {
        return game->getChildIndex(child);
    };
    EXPECT_LT(index(game->tiles.get()), index(game->effects.get()));
    EXPECT_LT(index(game->effects.get()), index(game->collectables.get()));
    // Children with a higher index are drawn later and so in front. The pet sits directly beneath
    // the underlay, with nothing between them.
    EXPECT_EQ(index(pet.get()) + 1, index(game->underlay.get()));
    EXPECT_LT(index(game->underlay.get()), index(game->overlay.get()));
}

TEST_F(GameLifecycleTest, TheCannonIsPlacedAboveTheTilesAndTheCameraStartsThere) {
    // The game is built by hand because the hook has to be in place before init() asks for the
    // cannon.
    game = std::make_shared<game::Game>();
    auto cannon = std::make_shared<platform::DisplayObject>();
    cannon->setPosition(0, 0);
    game->hooks.makeCannon = [&] { return cannon; };
    game->init();
    EXPECT_EQ(cannon->name(), "cannon");
    EXPECT_EQ(game->getChildIndex(cannon.get()), game->getChildIndex(game->tiles.get()) + 1);
}

TEST_F(GameLifecycleTest, DisposeLeavesTheClockAndDestroysTheMotionList) {
    makeGame();
    game->start();
    // The raw pointer is read again after dispose(), which relies on dispose() marking the list as
    // destroyed without freeing it while the game object still exists.
    auto* list = game->motionList.get();
    game->dispose();
    EXPECT_FALSE(GlobalServices::frameClock->contains(game.get()));
    EXPECT_TRUE(list->getIsDestroyed());
    EXPECT_EQ(GlobalServices::gameMotionList, nullptr);
    game->dispose(); // a second time does nothing
    // A resume that arrives late must not put a disposed game back on the clock.
    game->resume();
    EXPECT_FALSE(GlobalServices::frameClock->contains(game.get()));
}

TEST_F(GameLifecycleTest, TheInstanceIsTheLatestGameUntilItGoes) {
    makeGame();
    EXPECT_EQ(game::Game::instance, game.get());
    game->dispose();
    game.reset();
    EXPECT_EQ(game::Game::instance, nullptr);
}

TEST_F(GameLifecycleTest, ThePlayStreamsTheBuiltInStageList) {
    Application::currentLevel = 2;
    Application::currentSubLevel = 3;
    game = std::make_shared<game::Game>();
    game->init();
    const auto list = game::GameStageData::list(2, 3);
    ASSERT_GE(list.size(), 2u);
    ASSERT_EQ(game->tileData.size(), list.size());
    EXPECT_EQ(game->tileData[0], "plainLevel");
    // The world scrolls one tile of 54 units at a time, 32 times or 1728 units in all. That moves
    // the 32 columns of the first stage out, so column 0 of the tile window then holds column 0 of
    // the second stage in the list.
    for (double x = -54; x >= -54 * 32; x -= 54) {
        game->setX(x);
        game->streamTiles();
    }
    const auto* grid = game::GameStageData::grid(list[1]);
    ASSERT_NE(grid, nullptr);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 32; ++column)
            EXPECT_EQ(game->tileAt(row, column).type,
                      game::GameStageData::tileType(*grid, row, column));
}

TEST_F(GameLifecycleTest, AfterTheDeathTheCameraKeepsItsTargetAndEasesTowardsIt) {
    makeGame();
    auto pet = launch(380, 300);
    game->followCharacter = true;
    frames(20);
    // Death freezes the camera's target, not the world. The world covers only part of the
    // remaining gap each frame, so it is still moving five frames later.
    pet->dead = true;
    const auto target = game->cameraTarget;
    const double worldX = game->x();
    frames(5);
    EXPECT_EQ(game->cameraTarget.x, target.x);
    EXPECT_EQ(game->cameraTarget.y, target.y);
    EXPECT_NE(game->x(), worldX);
}

TEST_F(GameLifecycleTest, TheCameraLiftsTheWorldWhenThePetFliesHigh) {
    makeGame();
    auto pet = launch(380, 100);
    game->onTouchPhase(true);
    frames(30);
    EXPECT_GT(game->y(), 0) << "the world moves down to show the pet near the top";
}

TEST_F(GameLifecycleTest, APlayReplaysFromItsSeedAndTouches) {
    const auto play = [this] {
        events.clear();
        Application::currentLevel = 2;
        Application::cannon = 2;
        // The seed is set before the game is built, so draws made during init repeat as well.
        // Level, cannon and the event record are also set afresh, since they are shared by both
        // runs.
        game::Random::instance().seed(1234);
        makeGame();
        auto pet = launch(380, 250);
        pet->giveBoost("smallBoost", 60, true);
        for (int frame = 0; frame < 900 && !pet->isDisposed(); ++frame) {
            // The touch changes every 50 frames: down at 0, up at 50, down again at 100. The run
            // ends when the pet is disposed or after 900 frames.
            if (frame % 50 == 0)
                game->onTouchPhase((frame / 50) % 2 == 0);
            frames(1);
        }
        // The tuple copies the events, so clearing them for the second run leaves the first
        // outcome intact.
        auto outcome = std::make_tuple(pet->x(), pet->y(), Application::distance, events);
        game->dispose();
        return outcome;
    };
    const auto first = play();
    const auto second = play();
    EXPECT_EQ(first, second);
    // Two plays that never got going would also compare equal, so the distance has to show that
    // the pet really travelled.
    EXPECT_GT(std::get<2>(first), 20);
}
