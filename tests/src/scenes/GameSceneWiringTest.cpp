/*
 * Checks the links between a game scene, its world and its HUD by calling the hooks directly
 * instead of playing until they fire. The panel fixture builds the scene; the tests then read
 * labels, child lists and the `instance` pointers. Those are plain pointers that follow the
 * scene's life: set when it is built, renewed by a restart and null after it is left, so they must
 * be read again after either step.
 */
#include "src/menu/panels/PanelFixture.hpp"

#include "engine/Game.hpp"
#include "engine/Hud.hpp"
#include "engine/data/GameSessionResultData.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "messages/DistanceGoalReachedMessage.hpp"
#include "wiring/PlayEndWiring.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using game::Game;
using game::Hud;

class GameSceneWiringTest : public PanelFixture {
protected:
    void TearDown() override {
        PanelFixture::TearDown();
        // The results are a global, so they are cleared here lest a later test find them.
        game::Application::sessionResults.reset();
    }
};

TEST_F(GameSceneWiringTest, ACreatedSceneHoldsTheOnlyGameAndHudWithTheirHooksSet) {
    auto scene = showGame();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->game(), nullptr);
    ASSERT_NE(scene->hud(), nullptr);
    EXPECT_EQ(Game::instance, scene->game().get());
    EXPECT_EQ(Hud::instance, scene->hud().get());
    // The HUD lies above the world.
    EXPECT_EQ(scene->game()->parent(), scene.get());
    EXPECT_EQ(scene->hud()->parent(), scene.get());
    EXPECT_LT(scene->getChildIndex(scene->game().get()), scene->getChildIndex(scene->hud().get()));

    // `emptyHooks` lists hooks by name, so a failure prints which ones were not set.
    EXPECT_EQ(game::emptyHooks(scene->game()->hooks, true), std::vector<std::string>{});
    // The play has begun: its cannon is up.
    EXPECT_NE(scene->game()->getChildByName("cannon"), nullptr);
}

TEST_F(GameSceneWiringTest, ThePiecesWriteTheirCountsOnTheHud) {
    auto scene = showGame();
    ASSERT_NE(Hud::instance, nullptr);
    ASSERT_NE(Hud::instance->coinsLabel, nullptr);
    ASSERT_NE(Hud::instance->pawsLabel, nullptr);
    Game::instance->hooks.setCoinsText("123");
    Game::instance->hooks.setPawsText("7");
    EXPECT_EQ(Hud::instance->coinsLabel->valueText(), "123");
    EXPECT_EQ(Hud::instance->pawsLabel->valueText(), "7");
    // The overlay may hold children already, so the near miss is measured as one more than before.
    const int before = Game::instance->overlay->numChildren();
    Game::instance->hooks.showNearMiss(100, 50);
    EXPECT_EQ(Game::instance->overlay->numChildren(), before + 1);
}

TEST_F(GameSceneWiringTest, LeavingTheSceneClearsBothInstancesAndTheHooksThenDoNothing) {
    // A weak pointer, since a shared one would keep the scene alive past the switch below.
    std::weak_ptr<game::GameScene> scene = showGame();
    ASSERT_NE(Game::instance, nullptr);
    // A piece still alive after the play keeps its copy of the hooks.
    const game::GameHooks hooks = Game::instance->hooks;
    holder->showMainMenuScene();
    EXPECT_TRUE(scene.expired());
    EXPECT_EQ(Game::instance, nullptr);
    EXPECT_EQ(Hud::instance, nullptr);
    // Late calls from pieces still alive find nothing to write on.
    hooks.setCoinsText("1");
    hooks.setPawsText("1");
    hooks.setTravelTargetPassed();
}

TEST_F(GameSceneWiringTest, ARestartBuildsAFreshPlayInTheSameScene) {
    auto scene = showGame();
    // The same number after the restart shows that the old world and HUD were taken out, not
    // covered by new ones.
    const int children = scene->numChildren();
    scene->restart();
    ASSERT_NE(Game::instance, nullptr);
    // Compared with the scene's own pointer, not with the old address, which a new object could
    // happen to reuse.
    EXPECT_EQ(Game::instance, scene->game().get());
    EXPECT_EQ(Hud::instance, scene->hud().get());
    EXPECT_EQ(scene->numChildren(), children);
    EXPECT_NE(scene->game()->getChildByName("cannon"), nullptr);
}

TEST_F(GameSceneWiringTest, ThePostPlayHookPutsAPostGameScreenOnTheCurrentScene) {
    auto scene = showGame();
    // Filled in before the hook is called, so the results screen has a level and sub-level to
    // show.
    game::Application::sessionResults = std::make_shared<game::GameSessionResultData>();
    game::Application::sessionResults->currentLevel = 1;
    game::Application::sessionResults->currentSubLevel = 1;
    scene->game()->hooks.showResults();
    EXPECT_EQ(childrenOf<game::PostGameScreen>(*scene).size(), 1u);
}

TEST_F(GameSceneWiringTest, TheAwardHookShowsItsMessageOrGoesOnAtOnceWithoutAScene) {
    int done = 0;
    // No scene is up yet, so the callback runs before the call returns.
    game::PlayEndWiring::showAwardMessage([&] { ++done; });
    EXPECT_EQ(done, 1);

    auto scene = showPlainScene();
    game::PlayEndWiring::showAwardMessage([&] { ++done; });
    // Still 1: with a scene to show the message on, the callback is not run at once.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(childrenOf<game::DistanceGoalReachedMessage>(*scene).size(), 1u);
}

} // namespace
