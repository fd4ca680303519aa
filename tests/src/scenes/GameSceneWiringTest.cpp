#include "src/menu/PanelFixture.hpp"

#include "engine/Game.hpp"
#include "engine/GamePieces.hpp"
#include "engine/Hud.hpp"
#include "engine/PlayFlowHooks.hpp"
#include "engine/data/GameSessionResultData.hpp"
#include "menu/PostGameScreen.hpp"
#include "messages/DistanceGoalReachedMessage.hpp"
#include "scenes/PostPlayScreens.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using game::Game;
using game::GamePieces;
using game::Hud;
using game::PlayFlowHooks;

class GameSceneWiringTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        GamePieces::hooks = {};
        PlayFlowHooks::reset();
    }
    void TearDown() override {
        PanelFixture::TearDown();
        GamePieces::hooks = {};
        PlayFlowHooks::reset();
        game::Application::sessionResults.reset();
    }
};

struct HookCase {
    const char* name;
    std::function<bool(const Game&)> isSet;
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

    const HookCase cases[] = {
        {"placeCoin", [](const Game& g) { return bool(g.hooks.placeCoin); }},
        {"placeFuelToken", [](const Game& g) { return bool(g.hooks.placeFuelToken); }},
        {"placeBoostToken", [](const Game& g) { return bool(g.hooks.placeBoostToken); }},
        {"placePawToken", [](const Game& g) { return bool(g.hooks.placePawToken); }},
        {"placeRocket", [](const Game& g) { return bool(g.hooks.placeRocket); }},
        {"makeCannon", [](const Game& g) { return bool(g.hooks.makeCannon); }},
        {"resetHud", [](const Game& g) { return bool(g.hooks.resetHud); }},
        {"setUpGoalMarkers", [](const Game& g) { return bool(g.hooks.setUpGoalMarkers); }},
        {"setFuelBarValue", [](const Game& g) { return bool(g.hooks.setFuelBarValue); }},
        {"setDistanceText", [](const Game& g) { return bool(g.hooks.setDistanceText); }},
        {"updateTravelBar", [](const Game& g) { return bool(g.hooks.updateTravelBar); }},
        {"refreshPetsInfo", [](const Game& g) { return bool(g.hooks.refreshPetsInfo); }},
        {"showStartMessage", [](const Game& g) { return bool(g.hooks.showStartMessage); }},
        {"showFuelEmptyMessage", [](const Game& g) { return bool(g.hooks.showFuelEmptyMessage); }},
        {"showPopup", [](const Game& g) { return bool(g.hooks.showPopup); }},
        {"showContinueOffer", [](const Game& g) { return bool(g.hooks.showContinueOffer); }},
        {"showResults", [](const Game& g) { return bool(g.hooks.showResults); }},
        {"addWhiteFlash", [](const Game& g) { return bool(g.hooks.addWhiteFlash); }},
        {"addBonusGoal", [](const Game& g) { return bool(g.hooks.addBonusGoal); }},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.isSet(*scene->game())) << c.name;
    }
    const auto& pieces = GamePieces::hooks;
    EXPECT_TRUE(pieces.setCoinsText);
    EXPECT_TRUE(pieces.setPawsText);
    EXPECT_TRUE(pieces.setTravelTargetPassed);
    EXPECT_TRUE(pieces.showPawTokensInstruction);
    EXPECT_TRUE(pieces.showStageGoalPassedInstruction);
    EXPECT_TRUE(pieces.showNearMiss);
    EXPECT_TRUE(PlayFlowHooks::showPostGameScreen);
    EXPECT_TRUE(PlayFlowHooks::showAwardMessage);
    // The play has begun: its cannon is up.
    EXPECT_NE(scene->game()->getChildByName("cannon"), nullptr);
}

TEST_F(GameSceneWiringTest, ThePiecesWriteTheirCountsOnTheHud) {
    auto scene = showGame();
    ASSERT_NE(Hud::instance, nullptr);
    ASSERT_NE(Hud::instance->coinsLabel, nullptr);
    ASSERT_NE(Hud::instance->pawsLabel, nullptr);
    GamePieces::hooks.setCoinsText("123");
    GamePieces::hooks.setPawsText("7");
    EXPECT_EQ(Hud::instance->coinsLabel->valueText(), "123");
    EXPECT_EQ(Hud::instance->pawsLabel->valueText(), "7");
    const int before = Game::instance->overlay->numChildren();
    GamePieces::hooks.showNearMiss(100, 50);
    EXPECT_EQ(Game::instance->overlay->numChildren(), before + 1);
}

TEST_F(GameSceneWiringTest, LeavingTheSceneClearsBothInstancesAndTheHooksThenDoNothing) {
    std::weak_ptr<game::GameScene> scene = showGame();
    ASSERT_NE(Game::instance, nullptr);
    holder->showMainMenuScene();
    EXPECT_TRUE(scene.expired());
    EXPECT_EQ(Game::instance, nullptr);
    EXPECT_EQ(Hud::instance, nullptr);
    // Late calls from pieces still alive find nothing to write on.
    GamePieces::hooks.setCoinsText("1");
    GamePieces::hooks.setPawsText("1");
    GamePieces::hooks.setTravelTargetPassed();
    GamePieces::hooks.showNearMiss(0, 0);
}

TEST_F(GameSceneWiringTest, ARestartBuildsAFreshPlayInTheSameScene) {
    auto scene = showGame();
    const int children = scene->numChildren();
    scene->restart();
    ASSERT_NE(Game::instance, nullptr);
    EXPECT_EQ(Game::instance, scene->game().get());
    EXPECT_EQ(Hud::instance, scene->hud().get());
    EXPECT_EQ(scene->numChildren(), children);
    EXPECT_NE(scene->game()->getChildByName("cannon"), nullptr);
}

TEST_F(GameSceneWiringTest, ThePostPlayHookPutsAPostGameScreenOnTheCurrentScene) {
    auto scene = showGame();
    game::Application::sessionResults = std::make_shared<game::GameSessionResultData>();
    game::Application::sessionResults->currentLevel = 1;
    game::Application::sessionResults->currentSubLevel = 1;
    ASSERT_TRUE(PlayFlowHooks::showPostGameScreen);
    PlayFlowHooks::showPostGameScreen();
    EXPECT_EQ(childrenOf<game::PostGameScreen>(*scene).size(), 1u);
}

TEST_F(GameSceneWiringTest, TheAwardHookShowsItsMessageOrGoesOnAtOnceWithoutAScene) {
    game::installPostPlayScreens();
    int done = 0;
    PlayFlowHooks::showAwardMessage([&] { ++done; });
    EXPECT_EQ(done, 1);

    auto scene = showPlainScene();
    PlayFlowHooks::showAwardMessage([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(childrenOf<game::DistanceGoalReachedMessage>(*scene).size(), 1u);
}

} // namespace
