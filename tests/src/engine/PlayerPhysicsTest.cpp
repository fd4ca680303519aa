/*
 * Steps the pet frame by frame through small made-up worlds and compares its speed, position,
 * state and sounds with worked values. A test prepares a grid, gives it to petIn, which builds the
 * game and launches the pet, and then sends touches or keys and runs frames. World y grows
 * downwards, so climbing means a negative speed, and cells are 54 units, so row 5 starts at y 270.
 * Sound counts add up until events is cleared, and tests that build several games in a row dispose
 * the finished one before the next.
 */
#include "PlayFixture.hpp"

#include "engine/constants/PlayerCharacterStates.hpp"

#include "platform/runtime/KeyCodes.hpp"

#include <algorithm>
#include <functional>

using game::Application;
using game::PlayerCharacterStates;
using game::TileTypes;

class PlayerPhysicsTest : public PlayFixture {
protected:
    // A world that is one grid repeated, the pet at (x, y) in it.
    std::shared_ptr<game::Player> petIn(const Grid& grid, double x, double y) {
        // The grid has to be in place before makeGame, and it goes in under the name that both
        // list entries use, so the second segment looks like the first.
        grids["plainLevel"] = grid;
        makeGame({"plainLevel", "plainLevel"});
        return launch(x, y);
    }
    std::vector<double> speedsOver(int n) {
        std::vector<double> speeds;
        for (int i = 0; i < n; ++i) {
            frames(1);
            speeds.push_back(pet->verticalSpeed());
        }
        return speeds;
    }
    // Compares just the leading frames: actual may be longer, and later frames are left to the
    // caller. A failed ASSERT leaves this helper, not the test that called it.
    static void expectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
        ASSERT_GE(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-9) << "frame " << i + 1;
    }
    std::shared_ptr<game::Player> pet;
};

TEST_F(PlayerPhysicsTest, AFreshPetRunsWithItsHatOnAndItsClipAtFrameZero) {
    pet = petIn(filledGrid(TileTypes::EMPTY), 380, 200);
    EXPECT_EQ(pet->state, PlayerCharacterStates::RUNNING);
    EXPECT_EQ(pet->currentClip->currentFrame(), 0);
    // The clip's display is the bottom child, so the hat is drawn over it.
    EXPECT_EQ(pet->getChildAt(0), pet->currentClip->display());
    EXPECT_EQ(pet->hat->parent(), pet.get());
    EXPECT_EQ(pet->pivotX(), 36);
    EXPECT_EQ(pet->pivotY(), 80);
    EXPECT_EQ(pet->name(), "player");
}

TEST_F(PlayerPhysicsTest, SetStateRepeatKeepsTheClipAndSlidingEntersAtFrameOne) {
    pet = petIn(filledGrid(TileTypes::EMPTY), 380, 200);
    frames(3);
    auto clip = pet->currentClip;
    const int frame = clip->currentFrame();
    // Asking for the state the pet is already in must not restart the clip, so repeated calls
    // leave the animation running.
    pet->setState(pet->state);
    EXPECT_EQ(pet->currentClip, clip);
    EXPECT_EQ(clip->currentFrame(), frame);
    pet->setState(PlayerCharacterStates::SLIDING);
    EXPECT_EQ(pet->currentClip->currentFrame(), 1);
    pet->setState(PlayerCharacterStates::LANDING);
    EXPECT_EQ(pet->currentClip->currentFrame(), 0);
}

TEST_F(PlayerPhysicsTest, HeldThrustClimbsFasterUntilTheUpwardLimit) {
    pet = petIn(filledGrid(TileTypes::EMPTY), 380, 500);
    game->onTouchPhase(true);
    const auto speeds = speedsOver(22);
    // Thrust starts gently, 0.18 a frame for three frames, and grows to 0.5 a frame by the sixth.
    // From -2.66 in frame 8, eleven more steps of 0.5 give the -8.16 of frame 19. Past the limit
    // one frame gives 0.5 back, so the speed then swings between -8.66 and -8.16.
    expectNear(speeds, {-0.18, -0.36, -0.54, -0.76, -1.16, -1.66, -2.16, -2.66});
    EXPECT_NEAR(speeds[18], -8.16, 1e-9);
    EXPECT_NEAR(speeds[19], -8.66, 1e-9);
    EXPECT_NEAR(speeds[20], -8.16, 1e-9);
    EXPECT_NEAR(speeds[21], -8.66, 1e-9);
    EXPECT_EQ(pet->state, PlayerCharacterStates::FLY_START);
    // Thrust burns half a unit a frame, so 22 frames take 11 off the full tank.
    EXPECT_DOUBLE_EQ(pet->fuel, pet->totalFuel - 22 * 0.5);
}

TEST_F(PlayerPhysicsTest, HoldingSpaceFliesLikeATouchAndIsTimedLikeOne) {
    pet = petIn(filledGrid(TileTypes::EMPTY), 380, 500);
    game->onKeyDown(32);
    expectNear(speedsOver(3), {-0.18, -0.36, -0.54});
    EXPECT_EQ(game->pressTimer, 3);
}

TEST_F(PlayerPhysicsTest, GravityPullsAFallingPetDownHalfAUnitPerFrame) {
    pet = petIn(filledGrid(TileTypes::EMPTY), 380, 100);
    const auto speeds = speedsOver(4);
    expectNear(speeds, {0.5, 1.0, 1.5, 2.0});
    // The pet moves by the speed it had when the frame began and gains 0.5 afterwards. The first
    // frame therefore adds nothing, and the 2.0 reached in frame 4 is not yet part of y, which
    // stands at 103.
    EXPECT_DOUBLE_EQ(pet->y(), 100 + 0 + 0.5 + 1.0 + 1.5);
    EXPECT_EQ(pet->state, PlayerCharacterStates::FLY_END);
}

TEST_F(PlayerPhysicsTest, LandingPlaysItsFourteenClipFramesThenRuns) {
    pet = petIn(plainGrid(), 380, 440);
    int landedAt = -1, runningAt = -1;
    // Ends as soon as the pet runs again; the bound of 80 frames keeps a pet that never lands from
    // looping for ever, and the ASSERT below then reports it.
    for (int frame = 1; frame <= 80 && runningAt < 0; ++frame) {
        frames(1);
        if (landedAt < 0 && pet->state == PlayerCharacterStates::LANDING)
            landedAt = frame;
        if (landedAt > 0 && pet->state == PlayerCharacterStates::RUNNING)
            runningAt = frame;
    }
    ASSERT_GT(landedAt, 0);
    EXPECT_EQ(count("sfx_goohit"), 1);
    // The clip advances once in two game frames, so its fourteen frames last 28.
    EXPECT_EQ(runningAt - landedAt, 28);
    // At rest the feet are at most one unit above the floor's top (y 486).
    frames(5);
    EXPECT_GE(pet->y(), 485);
    EXPECT_LE(pet->y(), 486.5);
}

TEST_F(PlayerPhysicsTest, TheEmptyTankHopsFourteenFramesPerTouch) {
    pet = petIn(filledGrid(TileTypes::EMPTY), 380, 300);
    pet->fuel = 0;
    game->onTouchPhase(true);
    const auto speeds = speedsOver(16);
    // The hop starts at -0.8 and gains 0.3 a frame, unlike the slow start of fuelled thrust. The
    // index is one less than the frame number, so speeds[15] below is the first frame after the
    // press has ended, when gravity adds its usual 0.5.
    expectNear(speeds, {-0.8, -1.1, -1.4, -1.7});
    EXPECT_EQ(count("sfx_noFuel"), 1);
    EXPECT_FALSE(game->isTapDown) << "the 15th frame ends the press";
    EXPECT_NEAR(speeds[15] - speeds[14], 0.5, 1e-9) << "then it falls";
    EXPECT_GT(pet->moveFactor, 1);
}

// Held for a second on an empty tank, the space key gives the one hop a held touch gives.
TEST_F(PlayerPhysicsTest, AHeldKeyOnAnEmptyTankHopsOnceLikeAHeldTouch) {
    struct Case {
        const char* name;
        std::function<void(game::Game&)> press;
    };
    std::vector<double> climbs;
    for (const Case& row :
         {Case{"touch", [](game::Game& g) { g.onTouchPhase(true); }},
          Case{"space", [](game::Game& g) { g.onKeyDown(platform::KeyCodes::SPACE); }}}) {
        SCOPED_TRACE(row.name);
        // Without this the second row would also count the sound of the first.
        events.clear();
        pet = petIn(filledGrid(TileTypes::EMPTY), 380, 300);
        pet->fuel = 0;
        const double top = pet->y();
        row.press(*game);
        double highest = top;
        for (int i = 0; i < 60; ++i) {
            frames(1);
            // Up is towards smaller y, so the highest point is the minimum.
            highest = std::min(highest, pet->y());
        }
        climbs.push_back(top - highest);
        EXPECT_EQ(count("sfx_noFuel"), 1);
        EXPECT_GT(pet->y(), highest) << "after the hop it falls although still held";
        game->dispose();
    }
    ASSERT_EQ(climbs.size(), 2u);
    EXPECT_NEAR(climbs[1], climbs[0], 1e-9);
    EXPECT_LT(climbs[1], 100);
}

// A new press of the key after letting go hops again.
TEST_F(PlayerPhysicsTest, EachNewPressOfTheKeyHopsAgain) {
    pet = petIn(filledGrid(TileTypes::EMPTY), 380, 300);
    pet->fuel = 0;
    for (int press = 0; press < 2; ++press) {
        game->onKeyDown(platform::KeyCodes::SPACE);
        // Longer than the fourteen frames of a hop, so the key is still down when the hop has
        // ended, and the second hop can come only from the new press.
        frames(20);
        game->onKeyUp(platform::KeyCodes::SPACE);
        frames(1);
    }
    EXPECT_EQ(count("sfx_noFuel"), 2);
}

TEST_F(PlayerPhysicsTest, RunDistanceCountsThePlainSpeedWhateverTheFactor) {
    pet = petIn(plainGrid(), 380, 486);
    pet->moveFactor = 1.3;
    pet->fuel = 0;
    const double before = Application::runDist;
    frames(3);
    // Three frames at the plain 5 units are 15 units, about 0.37 metres. Counting the factor of
    // 1.3 as well would give about 0.48.
    EXPECT_NEAR(Application::runDist - before, 3 * 5 / 40.5, 1e-9);
}

TEST_F(PlayerPhysicsTest, DistanceIsWholeMetresOfFortyAndAHalfUnits) {
    struct Case {
        double startX;
        double metres;
    };
    // With the 5 units of the first frame, 400 becomes 405, exactly 10 metres, while 399.9 becomes
    // 404.9, just under 10, and is cut down to 9.
    for (const Case c : {Case{400, 10}, Case{399.9, 9}, Case{805, 20}, Case{0, 0}}) {
        pet = petIn(plainGrid(), c.startX, 486);
        std::string shown;
        game->hooks.setDistanceText = [&](const std::string& text) { shown = text; };
        frames(1); // the pet runs 5 units before the distance is taken
        EXPECT_DOUBLE_EQ(Application::distance, c.metres) << c.startX;
        if (c.metres != 0) {
            EXPECT_EQ(shown, std::to_string(static_cast<int>(c.metres)) + "m");
        }
        game->dispose();
    }
}

TEST_F(PlayerPhysicsTest, SpikesKillAtTheirProbePoints) {
    struct Case {
        int code;
        double feetInCell; // how far the feet lie below the spike cell's top
        bool dies;
    };
    // Two depths per spike enclose the point where it starts to kill: between 39 and 41 units
    // below the cell's top for the upward one, 14 and 16 for the left-facing one, 9 and 11 for the
    // downward one.
    const Case cases[] = {
        {TileTypes::SPIKE_UP, 39, false},   {TileTypes::SPIKE_UP, 41, true},
        {TileTypes::SPIKE_LEFT, 14, false}, {TileTypes::SPIKE_LEFT, 16, true},
        {TileTypes::SPIKE_DOWN, 9, false},  {TileTypes::SPIKE_DOWN, 11, true},
    };
    game::Application::currentLevel = 2; // the first planet thins left-facing spikes
    for (const auto& c : cases) {
        events.clear();
        Grid grid = filledGrid(TileTypes::EMPTY);
        // The whole row is filled, so the pet's x plays no part and the depth alone decides.
        grid[5].fill(static_cast<std::uint8_t>(c.code));
        // The feet go to 5 x 54 + feetInCell in the first frame (no vertical speed yet).
        pet = petIn(grid, 380, 5 * 54 + c.feetInCell);
        frames(1);
        EXPECT_EQ(pet->dead, c.dies) << c.code << " " << c.feetInCell;
        EXPECT_EQ(count("spiked"), c.dies ? 1 : 0);
        game->dispose();
    }
}

TEST_F(PlayerPhysicsTest, ADeathFrameSkipsTheDistanceUpdate) {
    Grid grid = filledGrid(TileTypes::EMPTY);
    grid[5].fill(TileTypes::SPIKE_UP);
    pet = petIn(grid, 810, 5 * 54 + 45);
    // A marker value: the pet at 810 would otherwise show 20 metres after this frame. At 45 below
    // the cell's top it is deep enough for the upward spike to kill.
    Application::distance = 3;
    frames(1);
    ASSERT_TRUE(pet->dead);
    EXPECT_DOUBLE_EQ(Application::distance, 3);
}

TEST_F(PlayerPhysicsTest, FallingOutAndBeingLeftBehindKillWithoutAPopup) {
    pet = petIn(filledGrid(TileTypes::EMPTY), 380, 566);
    pet->setState(PlayerCharacterStates::FLY_END);
    frames(3);
    EXPECT_TRUE(pet->dead);
    // Falling at the usual pace for three frames would give 566 + 0 + 0.5 + 1.0 = 567.5, so y is
    // held at 567 when the pet drops out.
    EXPECT_DOUBLE_EQ(pet->y(), 567);
    EXPECT_EQ(count("spiked"), 0);
    game->dispose();

    pet = petIn(filledGrid(TileTypes::EMPTY), 380, 200);
    // The pet at 380 is then 120 units to the left of what can be seen.
    game->setX(-500);            // the visible left edge is at world x 500
    game->playerOffset.x = -360; // and the camera holds it there
    frames(1);
    EXPECT_TRUE(pet->dead);
}

TEST_F(PlayerPhysicsTest, TheTopHoldsThePetAtMinusFiftyFour) {
    pet = petIn(filledGrid(TileTypes::EMPTY), 380, -50);
    game->onTouchPhase(true);
    for (int i = 0; i < 10; ++i) {
        frames(1);
        EXPECT_GE(pet->y(), -54);
    }
    // Free thrust from -50 would pass -54 within seven frames, so ten frames are enough to reach
    // the limit and stay there.
    EXPECT_DOUBLE_EQ(pet->y(), -54);
    // Each frame's thrust is taken back at the top, so no upward speed builds up.
    EXPECT_GE(pet->verticalSpeed(), -1);
}

TEST_F(PlayerPhysicsTest, AWallPushesThePetBackAndTheCameraCreepsOn) {
    Grid grid = plainGrid();
    for (int row = 0; row < 9; ++row)
        grid[static_cast<std::size_t>(row)][10] = TileTypes::GROUND; // a wall at x 540
    pet = petIn(grid, 500, 486);
    frames(20);
    // Unhindered, 20 frames of 5 units would take the pet from 500 to 600, well past the wall; it
    // has to stop about 20 units short of it.
    EXPECT_LT(pet->x(), 540 - 20 + 1);
    EXPECT_FALSE(game->followCharacter);
    const double target = game->cameraTarget.x;
    frames(1);
    // With the camera no longer following the pet, its target moves on by the running speed of 5,
    // so a blocked pet is left behind in time.
    EXPECT_DOUBLE_EQ(game->cameraTarget.x, target + 5);
}

TEST_F(PlayerPhysicsTest, ASlopeSlidesDownRightAndPaysAStepEverySixFrames) {
    Grid grid = plainGrid();
    // The two cells touch at a corner and make one diagonal, so the slide goes on from row 8 into
    // row 9.
    grid[8][8] = TileTypes::SLOPE; // the cell at x 432..486, y 432..486
    grid[9][9] = TileTypes::SLOPE;
    pet = petIn(grid, 430, 440);
    int slideBonuses = 0;
    game->hooks.showSlideBonus = [&](double, double, int step) { slideBonuses = step; };
    const int before = Application::slideDist;
    frames(2);
    ASSERT_EQ(pet->state, PlayerCharacterStates::SLIDING);
    frames(10);
    // The hook keeps the latest step number, not a count. It equals the gain in slideDist because
    // steps are numbered from 1 and add one each.
    EXPECT_EQ(Application::slideDist - before, slideBonuses);
    EXPECT_GE(slideBonuses, 1);
}

TEST_F(PlayerPhysicsTest, ReleasedOverACoinCellThePetKeepsFlyingUntilAirIsBelow) {
    Grid grid = filledGrid(TileTypes::EMPTY);
    grid[5].fill(TileTypes::COIN);
    pet = petIn(grid, 380, 5 * 54 - 5); // the point 10 below the feet is in a coin cell
    game->onTouchPhase(true);
    frames(1);
    ASSERT_EQ(pet->state, PlayerCharacterStates::FLY_START);
    game->onTouchPhase(false);
    bool flewThroughCoins = false;
    // Stops once the point 10 below the feet reaches row 6, or after 40 frames if the pet never
    // gets that far.
    for (int i = 0; i < 40 && pet->y() < 6 * 54 - 10; ++i) {
        frames(1);
        if (pet->y() + 10 >= 5 * 54 && pet->y() + 10 < 6 * 54) {
            EXPECT_EQ(pet->state, PlayerCharacterStates::FLY_START) << pet->y();
            flewThroughCoins = true;
        }
    }
    // Guards against a loop in which the pet was never over the coins and nothing was checked.
    EXPECT_TRUE(flewThroughCoins);
    frames(2);
    EXPECT_EQ(pet->state, PlayerCharacterStates::FLY_END);
}

TEST_F(PlayerPhysicsTest, SmokeComesEveryFourthThrustFrameWhileEffectsAreOn) {
    pet = petIn(filledGrid(TileTypes::EMPTY), 380, 400);
    int puffs = 0;
    game->hooks.spawnSmokeParticle = [&](double, double) { ++puffs; };
    game->onTouchPhase(true);
    frames(12);
    // Twelve thrust frames give a puff in every fourth one. The eight frames after effects are
    // switched off would bring two more, so a count still at 3 shows the switch works at once.
    EXPECT_EQ(puffs, 3);
    game->effectsEnabled = false;
    frames(8);
    EXPECT_EQ(puffs, 3);
}
