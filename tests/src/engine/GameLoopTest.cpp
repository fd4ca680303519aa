#include "PlayFixture.hpp"

#include "platform/display/Animatable.hpp"
#include "platform/runtime/StageFit.hpp"

#include <algorithm>

using game::Application;

namespace {

// An object of the game clock that notes what it sees of the play when stepped.
struct Watcher : platform::Animatable {
    std::function<void()> onStep;
    void advanceTime(double) override { onStep(); }
};

} // namespace

class GameLoopTest : public PlayFixture {};

TEST_F(GameLoopTest, ClockObjectsSeeTheCountersOfTheFrameAndThePetOfTheFrameBefore) {
    makeGame();
    auto pet = launch(380, 300);
    game->onTouchPhase(true);
    const int coolDownBefore = game->bonusCoolDown;
    std::vector<double> seenX;
    std::vector<int> seenPress;
    auto watcher = std::make_shared<Watcher>();
    watcher->onStep = [&] {
        seenX.push_back(pet->x());
        seenPress.push_back(game->pressTimer);
    };
    game->juggler->add(watcher);
    frames(3);
    EXPECT_EQ(seenPress, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(game->bonusCoolDown, coolDownBefore - 3);
    ASSERT_EQ(seenX.size(), 3u);
    EXPECT_DOUBLE_EQ(seenX[0], 380);
    EXPECT_DOUBLE_EQ(seenX[1], 385);
    EXPECT_DOUBLE_EQ(seenX[2], 390);
    EXPECT_DOUBLE_EQ(pet->x(), 395);
}

TEST_F(GameLoopTest, CameraFollowsThePetOfThePreviousFrame) {
    makeGame();
    auto pet = launch(380, 300);
    game->followCharacter = true;
    frames(1);
    // The camera ran before the pet moved: its target went half-way to x 380.
    EXPECT_DOUBLE_EQ(game->cameraTarget.x, 190);
    EXPECT_DOUBLE_EQ(game->x(), (140 - 190) / 3.0);
}

// Where the camera settles with the pet held at one height. Where the whole height of the
// stage shows (16:10, 4:3) the lift alone places the world; where a wide screen cuts the
// stage's top off, the world comes down far enough to keep the pet's feet as far below the
// visible top as the whole stage holds them at the top, 139.07 units.
TEST_F(GameLoopTest, TheCameraSettlesWithThePetInSightAtEveryScreenShape) {
    struct Case {
        const char* shape;
        int width;
        int height;
        double petY;
        double worldY;
    };
    constexpr double TOP_LIFT = (1 + 154.0 / 150) * 115; // the lift with the pet at -54
    constexpr double FEET_BELOW_TOP = -40 + TOP_LIFT - 54;
    constexpr double TOP_21x9 = 78.75;
    constexpr double TOP_12x5 = 500.0 / 6;
    const Case cases[] = {
        {"16:10", 1280, 800, 486, -40},
        {"16:10", 1280, 800, 270, -40},
        {"16:10", 1280, 800, 100, -40 + 115},
        {"16:10", 1280, 800, -54, -40 + TOP_LIFT},
        {"4:3", 1024, 768, 270, -40},
        {"4:3", 1024, 768, -54, -40 + TOP_LIFT},
        // Visible from 70, 360 high: at rest the world is at -110.
        {"20:9", 1280, 576, 486, -110},
        {"20:9", 1280, 576, 350, -110},
        {"20:9", 1280, 576, 270, 70 + FEET_BELOW_TOP - 270},
        {"20:9", 1280, 576, -54, 70 + FEET_BELOW_TOP + 54},
        // Visible from 78.75, 342.5 high.
        {"21:9", 1280, 548, 486, -118.75},
        {"21:9", 1280, 548, -54, TOP_21x9 + FEET_BELOW_TOP + 54},
        // Visible from 83.33, 333.33 high.
        {"2.4:1", 1920, 800, 486, TOP_12x5 + 1000.0 / 3 - 540},
        {"2.4:1", 1920, 800, 270, TOP_12x5 + FEET_BELOW_TOP - 270},
        {"2.4:1", 1920, 800, -54, TOP_12x5 + FEET_BELOW_TOP + 54},
    };
    for (const auto& c : cases) {
        const auto visible = platform::StageFit(c.width, c.height).screenBounds();
        game::GlobalServices::screenBounds = {visible.x, visible.y, visible.width, visible.height};
        makeGame();
        // Where the game scene puts the world: its bottom at the visible bottom.
        const double rest = std::min(0.0, visible.y + visible.height - 540);
        game->setY(rest);
        game->playerOffset.y = rest;
        auto pet = launch(300, c.petY);
        for (int i = 0; i < 600; ++i) {
            pet->setY(c.petY);
            frames(1);
        }
        EXPECT_NEAR(game->y(), c.worldY, 1e-6) << c.shape << " with the pet at " << c.petY;
        game->dispose();
    }
}

// A pet brought in at the top of a wide screen (a swap, a respawn) is panned to, a tile a
// frame, rather than jumped to.
TEST_F(GameLoopTest, OnAWideScreenTheCameraPansToAPetBroughtInAtTheTop) {
    game::GlobalServices::screenBounds = {0, 70, 800, 360};
    makeGame();
    game->setY(-110);
    game->playerOffset.y = -110;
    auto pet = launch(300, 486);
    frames(60);
    ASSERT_DOUBLE_EQ(game->y(), -110);
    std::vector<double> moves;
    double before = game->y();
    for (int i = 0; i < 10; ++i) {
        pet->setY(0);
        frames(1);
        moves.push_back(game->y() - before);
        before = game->y();
    }
    // From -110 to where the pet's feet stand 139.07 below the visible top: five tiles,
    // then the rest.
    const double settled = 70 + 139.0667;
    const std::vector<double> expected = {54, 54, 54, 54, 54, settled + 110 - 5 * 54, 0};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(moves[i], expected[i], 1e-3) << i;
    EXPECT_NEAR(game->y(), settled, 1e-3);
}

TEST_F(GameLoopTest, BeforeTheLaunchTheWorldStaysAtTheOrigin) {
    makeGame();
    frames(30);
    EXPECT_EQ(game->x(), 0);
    EXPECT_EQ(game->cameraTarget.x, 0);
}

TEST_F(GameLoopTest, WithTheInPlayFlagOffNothingAdvances) {
    makeGame();
    auto pet = launch(380, 300);
    int steps = 0;
    auto watcher = std::make_shared<Watcher>();
    watcher->onStep = [&] { ++steps; };
    game->juggler->add(watcher);
    game->onTouchPhase(true);
    Application::inPlay = false;
    const int bonus = game->bonusCoolDown, paw = game->pawTokenCoolDown,
              rocket = game->rocketCoolDown;
    frames(10);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(game->pressTimer, 0);
    EXPECT_EQ(game->bonusCoolDown, bonus);
    EXPECT_EQ(game->pawTokenCoolDown, paw);
    EXPECT_EQ(game->rocketCoolDown, rocket);
    EXPECT_DOUBLE_EQ(pet->x(), 380);
    Application::inPlay = true;
    frames(1);
    EXPECT_EQ(steps, 1);
}

TEST_F(GameLoopTest, TouchPhasesAndHeldKeys) {
    makeGame();
    game->onTouchPhase(true);
    frames(4);
    EXPECT_EQ(game->pressTimer, 4);
    game->onTouchPhase(true); // a new touch restarts the count
    EXPECT_EQ(game->pressTimer, 0);
    game->onTouchPhase(false);
    frames(2);
    EXPECT_FALSE(game->isTapDown);
    EXPECT_EQ(game->pressTimer, 0);

    game->onKeyDown(32);
    game->onKeyDown(32);
    game->onKeyDown(80);
    EXPECT_EQ(game->keyDownCount, 2);
    EXPECT_TRUE(game->getIsKeyDown(32));
    game->onKeyUp(32);
    game->onKeyUp(32);
    EXPECT_FALSE(game->getIsKeyDown(32));
    EXPECT_TRUE(game->isKeyDown);
    game->onKeyUp(80);
    EXPECT_FALSE(game->isKeyDown);
    EXPECT_EQ(game->keyDownCount, 0);
}

TEST_F(GameLoopTest, HitTestAnswersTheGameAnywhereOnTheStageWhereverTheWorldScrolled) {
    makeGame();
    game->setX(-1000);
    EXPECT_EQ(game->hitTest({1000 + 10, 10}), game);
    EXPECT_EQ(game->hitTest({1000 + 799, 499}), game);
    EXPECT_EQ(game->hitTest({10, 10}), nullptr);
    game->setTouchable(false);
    EXPECT_EQ(game->hitTest({1010, 10}), nullptr);
}

TEST_F(GameLoopTest, RocketRollsStartOnTheSeventeenthFrameAndHitOnAZeroDraw) {
    Application::currentLevel = 2; // rocketTime 350, cool-down 60 after a hit
    makeGame();
    ASSERT_TRUE(game->rocketsEnabled);
    auto pet = launch(380, 300);
    pinDraws({0.5});
    frames(16);
    EXPECT_EQ(game->rocketCoolDown, -1);
    EXPECT_EQ(count("rocket"), 0);
    pinDraws({1.0 / 350}); // n = 1: no rocket
    frames(1);
    EXPECT_EQ(count("rocket"), 0);
    pinDraws({0.99 / 350});
    frames(1);
    EXPECT_EQ(count("rocket"), 1);
    EXPECT_EQ(game->rocketCoolDown, 60);
    pet->boost = 15; // a boosting pet: no rocket, the cool-down all the same
    game->rocketCoolDown = -1;
    frames(1);
    EXPECT_EQ(count("rocket"), 1);
    EXPECT_EQ(game->rocketCoolDown, 60);
}

TEST_F(GameLoopTest, RocketCoolDownsAndBlueChancesByPlanet) {
    struct Case {
        int planet;
        double blueDraw;
        const char* expected;
        int coolDown;
    };
    const Case cases[] = {{2, 0.0, "rocket@", 60},
                          {3, 0.09, "blueRocket@", 120},
                          {3, 0.1, "rocket@", 120},
                          {4, 0.29, "blueRocket@", 60},
                          {4, 0.3, "rocket@", 60}};
    for (const auto& c : cases) {
        events.clear();
        Application::currentLevel = static_cast<std::uint32_t>(c.planet);
        makeGame();
        launch(380, 300);
        game->rocketCoolDown = -1;
        pinDraws({0.0, c.blueDraw});
        frames(1);
        ASSERT_FALSE(events.empty()) << c.planet;
        EXPECT_EQ(events[0].rfind(c.expected, 0), 0u) << c.planet << " " << events[0];
        EXPECT_EQ(game->rocketCoolDown, c.coolDown);
        game->dispose();
    }
}

TEST_F(GameLoopTest, NoRocketsOnTheFirstPlanetBeforeItsFirstTarget) {
    makeGame();
    EXPECT_FALSE(game->rocketsEnabled);
    launch(380, 300);
    pinDraws({0.0});
    frames(40);
    EXPECT_EQ(count("rocket"), 0);
    EXPECT_EQ(game->rocketCoolDown, 15);
}

TEST_F(GameLoopTest, PawTokenCheckPassesOnTheSixteenthFrameEvenWithoutAPet) {
    makeGame();
    frames(15);
    EXPECT_EQ(game->pawTokenCoolDown, 0);
    frames(1);
    EXPECT_EQ(game->pawTokenCoolDown, 599);
    EXPECT_EQ(count("paw"), 0);
}

TEST_F(GameLoopTest, PawTokensComeAtMultiplesOfTheirDistanceUpToTwicePlanet) {
    makeGame();
    auto pet = launch(380, 300);
    game->pawTokenCoolDown = 0;
    Application::distance = 250;
    game->setX(-1000);
    frames(1);
    EXPECT_EQ(events.back(), "paw@18000,2700") << "x = -world x + 800 after the frame";
    Application::paws = 2;
    Application::distance = 250;
    game->pawTokenCoolDown = 0;
    frames(1);
    EXPECT_EQ(count("paw"), 1);
}
