/*
 * Tests the play's read-outs and buttons, both as a Hud built alone and as one joined to a running
 * game. The game reaches the Hud through its hooks, and the tests call these directly or let
 * frames do so, then read the resulting positions, textures and texts. Touches go in through the
 * stage, which shows whether the Hud or the game receives them. Small textures of known size stand
 * in for the art, so expected widths can be worked out by hand.
 */
#include "PlayFlowFixture.hpp"

#include "global/TextureLookup.hpp"
#include "menu/panels/PauseButton.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/render/NullRenderer.hpp"

using game::Application;
using game::GlobalServices;
using platform::TouchPhase;

class HudTest : public PlayFlowFixture {
protected:
    void SetUp() override {
        PlayFlowFixture::SetUp();
        // The asset root does not exist, so the only textures are the ones added below. A gauge
        // 100 units wide makes the fill width equal to the percentage.
        GlobalServices::assets = std::make_shared<platform::AssetManager>(renderer, "/nonexistent");
        add("fuelGauge", 100, 10);
        add("fuelGaugeRed", 100, 10);
        add("hudPauseButton", 40, 40);
        add("launchNextPetBackground", 60, 60);
    }
    void TearDown() override {
        PlayFlowFixture::TearDown();
        GlobalServices::assets.reset();
        // One test narrows the static screen bounds, so they are put back here for the tests that
        // follow.
        GlobalServices::screenBounds = {0, 0, 800, 500};
    }
    void add(const std::string& name, int width, int height) {
        GlobalServices::assets->addTexture(name, renderer->createTexture(width, height, nullptr));
    }
    // Both phases use the same touch id and spot, which makes them one complete tap.
    void tap(double x, double y) {
        stage->processTouch(1, TouchPhase::Began, x, y);
        stage->processTouch(1, TouchPhase::Ended, x, y);
    }

    std::shared_ptr<platform::NullRenderer> renderer = std::make_shared<platform::NullRenderer>();
};

TEST_F(HudTest, OnNarrowScreensTheButtonsCountersAndBarShrinkButTheGaugesDoNot) {
    struct Case {
        platform::Rectangle bounds;
        double scale;
    };
    // Only the width counts: the second screen is less tall but still 800 wide and keeps scale 1,
    // while 667 gives 0.83375.
    const Case cases[] = {
        {{0, 0, 800, 500}, 1}, {{0, 31.25, 800, 437.5}, 1}, {{66.5, 0, 667, 500}, 667.0 / 800}};
    for (const auto& c : cases) {
        GlobalServices::screenBounds = c.bounds;
        game::Hud built(game::PauseButton::create());
        EXPECT_DOUBLE_EQ(built.pauseButton->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(built.travelBar->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(built.coinsLabel->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(built.fuelBar->scaleX(), 1);
        EXPECT_DOUBLE_EQ(built.distanceText->scaleX(), 1);
        EXPECT_DOUBLE_EQ(built.fuelBar->x(), c.bounds.x + 10);
        EXPECT_DOUBLE_EQ(built.fuelBar->y(), c.bounds.y + 35);
        // In from the corner by its hit area's padding (15, scaled) and a unit.
        const double edge = 15 * c.scale + 1;
        // At scale 1 this is 800 - 20 - 16 = 764, where 20 is half the 40-unit button. On the
        // narrow screen it is 733.5 - 16.675 - 13.50625 = 703.31875.
        EXPECT_DOUBLE_EQ(built.pauseButton->x(), c.bounds.x + c.bounds.width - 20 * c.scale - edge);
        EXPECT_DOUBLE_EQ(built.pauseButton->y(), c.bounds.y + 20 * c.scale + edge);
        // The labels are placed from the button leftwards, at 694 and 614 for scale 1. The gaps of
        // 50 and 80 do not shrink with the scale.
        EXPECT_DOUBLE_EQ(built.pawsLabel->x(), built.pauseButton->x() - 20 * c.scale - 50);
        EXPECT_DOUBLE_EQ(built.coinsLabel->x(), built.pawsLabel->x() - 80);
    }
}

TEST_F(HudTest, TheGaugeTurnsRedAtAFifthAndBackAboveIt) {
    makePlay();
    auto& bar = *hud->fuelBar;
    // Exactly 0.2 already counts as low. The last value comes after a low one, to show that the
    // normal picture returns.
    const std::pair<double, bool> cases[] = {
        {1, false}, {0.21, false}, {0.2, true}, {0.05, true}, {0.45, false}};
    for (const auto& [value, low] : cases) {
        game->hooks.setFuelBarValue(value);
        EXPECT_EQ(bar.isLow(), low) << value;
        EXPECT_EQ(bar.gauge->texture(), game::getTexture(low ? "fuelGaugeRed" : "fuelGauge"));
        EXPECT_DOUBLE_EQ(bar.fillWidth(), value * 100) << value;
        // The texture is cropped along with the width, so the picture is cut off and not squeezed
        // as the fuel falls.
        EXPECT_EQ(bar.gauge->texCoords(), (platform::Rectangle{0, 0, value, 1})) << value;
    }
}

TEST_F(HudTest, ThePlayWritesDistanceAndCountersIntoTheHud) {
    Application::coins = 7; // left from an earlier play: the set-up zeroes it
    makePlay();
    EXPECT_EQ(hud->distanceText->text(), "0m");
    EXPECT_EQ(hud->coinsLabel->valueText(), "0");
    EXPECT_EQ(hud->pawsLabel->valueText(), "0");
    game->createPlayer(0, 250);
    game->currentPlayer->setX(41 * 40.5 + 1);
    frames(1);
    // The label drops the fraction: a distance of 41.9 reads as 41m.
    EXPECT_EQ(hud->distanceText->text(),
              std::to_string(static_cast<int>(Application::distance)) + "m");
    EXPECT_GT(Application::distance, 40);
}

TEST_F(HudTest, TheTravelBarMarksTheTargetAndEasesTheMarkerTowardsTheDistance) {
    makePlay();
    auto& bar = *hud->travelBar;
    ASSERT_FALSE(game->isBestDistanceGame);
    const double target = game->levelTarget;
    ASSERT_GT(target, 0);
    EXPECT_EQ(count("stageGoal:" + std::to_string(static_cast<int>(target))), 1);
    EXPECT_FALSE(bar.best->visible());
    EXPECT_EQ(bar.target->value->text(), std::to_string(static_cast<int>(target)) + "m");
    EXPECT_TRUE(bar.target->value->visible());
    EXPECT_DOUBLE_EQ(bar.target->x(), 300);

    // Half the target belongs at 150 on a bar of 300, and each update covers a third of the gap
    // that is left.
    Application::distance = target / 2;
    game->hooks.updateTravelBar();
    EXPECT_DOUBLE_EQ(bar.marker->x(), 50); // a third of the way to 150
    game->hooks.updateTravelBar();
    EXPECT_DOUBLE_EQ(bar.marker->x(), 50 + 100.0 / 3);

    // Beyond the goal the scale stretches: the marker stays at the right end and the
    // goal slides left.
    Application::distance = target * 2;
    // The scale follows levelMax, so doubling it moves the goal to 300 / 2 = 150.
    game->levelMax = target * 2;
    // Each update leaves two thirds of the gap, so after 60 of them it is far below the tolerance
    // of 1e-6.
    for (int i = 0; i < 60; ++i)
        game->hooks.updateTravelBar();
    EXPECT_NEAR(bar.marker->x(), 300, 1e-6);
    EXPECT_NEAR(bar.target->x(), 150, 1e-6);
}

TEST_F(HudTest, APlayAgainstTheBestDistanceShowsOnlyTheBestLabelAndTheWorldLine) {
    // The progress and the best distance must be in place before makePlay, which decides from them
    // what kind of play this is.
    Application::planetProgress_1.assign(5, 0);
    Application::planetProgress_1[0] = 3;
    Application::setBestDistance(1, 1, 400);
    makePlay();
    ASSERT_TRUE(game->isBestDistanceGame);
    auto& bar = *hud->travelBar;
    EXPECT_FALSE(bar.target->visible());
    EXPECT_TRUE(bar.best->visible());
    EXPECT_EQ(bar.best->value->text(), "400m");
    EXPECT_DOUBLE_EQ(bar.best->x(), 300);
    EXPECT_EQ(count("stageGoal"), 0);
    EXPECT_TRUE(hud->pendingGoalMarker);
    // The best distance is static and would otherwise carry over into later tests.
    Application::setBestDistance(1, 1, 0);
}

TEST_F(HudTest, ABlinkFlashesTheBarWhiteAndFadesOnTheGameMotionList) {
    makePlay();
    auto& bar = *hud->travelBar;
    bar.playBlink();
    ASSERT_TRUE(bar.filter());
    EXPECT_DOUBLE_EQ(bar.filter()->brightness(), 1);
    // With inPlay off, frames still run but the game's motion list does not advance.
    Application::inPlay = false;
    frames(30);
    EXPECT_TRUE(bar.filter()) << "paused, the blink stands still";
    Application::inPlay = true;
    frames(5);
    EXPECT_DOUBLE_EQ(bar.filter()->brightness(), 1) << "held for 0.1 s";
    // The hold is over by now and the fade has run out, which removes the filter altogether.
    frames(20);
    EXPECT_FALSE(bar.filter());
}

TEST_F(HudTest, TheNextPetButtonSwapsInTheNextPetAndGoesWhenTheFuelIsNoLongerLow) {
    Application::yourPetsArray = {"cat", "chicken", "dog"};
    makePlay();
    game->createPlayer(380, 250);
    // The button stays only while the current pet is low on fuel, so the flag has to be set before
    // it is shown.
    game->currentPlayer->isFuelLow = true;
    game->showNextPetOption();
    auto button = hud->nextPetButton;
    ASSERT_TRUE(button);
    EXPECT_EQ(button->parent(), hud.get());
    EXPECT_DOUBLE_EQ(button->x(), 730);
    EXPECT_DOUBLE_EQ(button->y(), 430);
    // The tap lands 90 units left of the centre, far outside the 60-unit picture but within the
    // hit area.
    tap(730 - 90, 430);
    EXPECT_EQ(game->currentPetType(), "chicken") << "its hit area reaches 100 units out";
    // The fresh pet is not low on fuel: the button takes itself away.
    frames(1);
    EXPECT_EQ(button->parent(), nullptr);

    game->currentPlayer->isFuelLow = true;
    game->showNextPetOption();
    auto second = hud->nextPetButton;
    // While the fuel stays low the button survives several frames, which shows that the flag, and
    // not time, removes it.
    frames(3);
    EXPECT_EQ(second->parent(), hud.get());
    game->currentPlayer->isFuelLow = false;
    frames(1);
    EXPECT_EQ(second->parent(), nullptr);
}

// Taps faster than the frames: the button goes only in its next frame step, but it brings
// one pet however often it is tapped before then.
TEST_F(HudTest, TwoTapsBeforeAFrameBringOnePet) {
    // Three pets are needed: with two, the second swap would be refused on the last pet anyway and
    // a double swap would go unnoticed.
    Application::yourPetsArray = {"cat", "chicken", "dog"};
    makePlay();
    game->createPlayer(380, 250);
    game->currentPlayer->isFuelLow = true;
    game->showNextPetOption();
    ASSERT_TRUE(hud->nextPetButton);
    tap(730, 430);
    tap(730, 430);
    EXPECT_EQ(game->currentPetType(), "chicken");
    EXPECT_EQ(Application::petsUsed, 1);
    EXPECT_FALSE(game->currentPlayer->dead);
}

TEST_F(HudTest, ThePauseButtonTakesItsTouchesAndTheReadOutsLeaveThemToTheGame) {
    makePlay();
    stage->processTouch(1, TouchPhase::Began, hud->pauseButton->x(), hud->pauseButton->y());
    // The button keeps the touch to itself; if the game saw it too, pausing would also fire the
    // thrust.
    EXPECT_FALSE(game->isTapDown);
    EXPECT_TRUE(hud->pauseButton->getIsTouching());
    stage->processTouch(1, TouchPhase::Ended, hud->pauseButton->x(), hud->pauseButton->y());
    // The read-outs take no touches: a touch there holds the game's thrust.
    stage->processTouch(2, TouchPhase::Began, hud->fuelBar->x() + 30, hud->fuelBar->y() + 8);
    EXPECT_TRUE(game->isTapDown);
}
