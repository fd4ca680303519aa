/*
 * Runs the game frame by frame to check how a pet burns fuel, is pushed by boosts, sheds its
 * overlay and dies. A boost passes through stages: pushes while its count runs down, a coast under
 * the overlay, and the overlay's exit, after which the pet returns to flying. Many tests set coins
 * first, because the launch pushes harder while no coin has been taken. The world is an empty
 * level, so tiles do not disturb the measured steps unless a test places them.
 */
#include "PlayFixture.hpp"

#include "engine/BoostOverlay.hpp"
#include "engine/PlayerCharacterBoostMovieClip.hpp"
#include "engine/TimedBoostOverlay.hpp"
#include "engine/constants/PlayerCharacterStates.hpp"

using game::Application;
using game::PlayerCharacterStates;
using game::TileTypes;

class PlayerFuelBoostTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The empty level has to be in place before makeGame builds the world from the grids.
        grids["plainLevel"] = filledGrid(TileTypes::EMPTY);
        makeGame();
        pet = launch(380, 270);
    }
    std::shared_ptr<game::Player> pet;
};

TEST_F(PlayerFuelBoostTest, ATankOfTwoHundredTurnsLowOnFrame320AndEmptyOn400) {
    // Holding the touch burns half a unit a frame: after 320 frames 200 - 160 = 40 is left and the
    // fuel counts as low, and after 400 nothing is left.
    pet->fuel = pet->totalFuel = 200;
    Application::tut1 = false;
    int lowAt = 0, emptyAt = 0;
    game->onTouchPhase(true);
    for (int frame = 1; frame <= 400; ++frame) {
        pet->setY(270); // keep it flying in the middle of the world
        frames(1);
        // Only the first frame on which the call has been recorded is kept, as the count stays
        // above zero afterwards.
        if (!lowAt && count("fuelLow"))
            lowAt = frame;
        if (!emptyAt && count("fuelEmpty"))
            emptyAt = frame;
    }
    EXPECT_EQ(lowAt, 320);
    EXPECT_EQ(emptyAt, 400);
    EXPECT_TRUE(pet->isFuelLow);
    EXPECT_TRUE(pet->isFuelEmpty);
    EXPECT_EQ(count("exploding"), 1);
    EXPECT_EQ(count("fuelHint"), 1);
    EXPECT_EQ(count("nextPet"), 0) << "a roster of one has no next pet";
    EXPECT_TRUE(Application::tut1);
}

TEST_F(PlayerFuelBoostTest, LowFuelWithAnotherPetOffersTheSwapAndItsHint) {
    Application::yourPetsArray = {"cat", "dog"};
    Application::tut8 = false;
    // One frame's half unit brings this down to exactly 40, the level that already counts as low.
    pet->fuel = 40.5;
    game->onTouchPhase(true);
    frames(1);
    EXPECT_EQ(count("fuelLow"), 1);
    EXPECT_EQ(count("nextPet"), 1);
    EXPECT_EQ(count("swapHint"), 1);
    EXPECT_TRUE(Application::tut8 && Application::tut1);
}

TEST_F(PlayerFuelBoostTest, RefillsAreCappedAndSetTheLowFlagByLevel) {
    struct Case {
        double fuel;
        int quarters;
        double expected;
        bool low;
    };
    // A quarter of the 200 tank is 50. 180 + 50 is cut to 200, -10 + 50 = 40 is still low, and two
    // quarters on 10 give 110.
    const Case cases[] = {
        {0, 1, 50, false}, {180, 1, 200, false}, {-10, 1, 40, true}, {10, 2, 110, false}};
    for (const auto& c : cases) {
        pet->fuel = c.fuel;
        pet->totalFuel = 200;
        pet->isFuelEmpty = true;
        pet->giveFuel(c.quarters);
        EXPECT_DOUBLE_EQ(pet->fuel, c.expected) << c.fuel;
        EXPECT_EQ(pet->isFuelLow, c.low) << c.fuel;
        EXPECT_FALSE(pet->isFuelEmpty);
    }
    EXPECT_EQ(count("cooled"), 4);
}

TEST_F(PlayerFuelBoostTest, ABoostAddsAnEighthOfTheTankAndCounts) {
    pet->fuel = 0;
    pet->totalFuel = 200;
    pet->isFuelEmpty = true;
    const int total = Application::boostsTotal;
    pet->giveBoost("smallBoost", 100, false);
    // 200 / 8 = 25, added to an empty tank, which also clears the empty flag.
    EXPECT_DOUBLE_EQ(pet->fuel, 25);
    EXPECT_FALSE(pet->isFuelEmpty);
    EXPECT_EQ(Application::boosts, 1);
    EXPECT_EQ(Application::boostsTotal, total + 1);
    // Negative indices count from the end of the child list, where the last child is drawn on top.
    EXPECT_EQ(game->getChildAt(-1), pet) << "the pet is drawn above its overlay";
    EXPECT_EQ(game->getChildAt(-2), pet->overlay());
}

TEST_F(PlayerFuelBoostTest, TheLaunchPushesOnEveryFrameAndCoastsAfterwards) {
    Application::cannon = 4;
    Application::coins = 0;
    const int power = 40;
    pet->giveBoost("smallBoost", power, true);
    EXPECT_EQ(pet->state, PlayerCharacterStates::BOOST);
    std::vector<double> steps;
    for (int frame = 0; frame < power + 6; ++frame) {
        const double before = pet->x();
        frames(1);
        steps.push_back(pet->x() - before);
    }
    // With no coin taken the first 35 of the 40 frames push 55 each, and the remaining five push
    // 25.
    for (int frame = 0; frame < power - 5; ++frame)
        EXPECT_DOUBLE_EQ(steps[static_cast<std::size_t>(frame)], 55) << frame;
    for (int frame = power - 5; frame < power - 1; ++frame)
        EXPECT_DOUBLE_EQ(steps[static_cast<std::size_t>(frame)], 25) << frame;
    // The end frame: the last push, then the coast 90, 81, 72, 64, 57 ...
    EXPECT_DOUBLE_EQ(steps[power - 1], 25);
    // Each step is nine tenths of the one before with the fraction dropped: 81 gives 72.9, so 72,
    // and 72 gives 64.8, so 64.
    const double coast[] = {81, 72, 64, 57, 51};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(steps[static_cast<std::size_t>(power + i)], coast[i]) << i;
    EXPECT_EQ(pet->state, PlayerCharacterStates::BOOST) << "still coasting under the overlay";
}

TEST_F(PlayerFuelBoostTest, OnceACoinIsTakenBoostsPushTwentyFive) {
    Application::cannon = 4;
    // A single coin is enough to lose the 55 push, even with the same cannon and a launch boost.
    Application::coins = 1;
    pet->giveBoost("megaBoost", 20, true);
    const double before = pet->x();
    frames(1);
    EXPECT_DOUBLE_EQ(pet->x() - before, 25);
}

TEST_F(PlayerFuelBoostTest, ATokenBoostWindsUpUntilItsClipHoldsFrameTen) {
    Application::coins = 1;
    pet->giveBoost("smallBoost", 100, false);
    int pushes = 0, firstPush = 0;
    for (int frame = 1; frame <= 100; ++frame) {
        const double before = pet->x();
        frames(1);
        // Coasting can also move the pet 25 or more, so a frame counts as a push only while the
        // boost's count is still running.
        if (pet->x() - before >= 25 && pet->boost > 0) {
            ++pushes;
            if (!firstPush)
                firstPush = frame;
        }
    }
    // Of the 100 frames run, about 20 pass in the wind-up, which leaves about 80 with a push. The
    // margins allow for a frame or two at the edges.
    EXPECT_NEAR(firstPush, 20, 1);
    EXPECT_NEAR(pushes, 80, 2);
}

TEST_F(PlayerFuelBoostTest, TheOverlayExitEndsTheBoostAndCountsItsMetres) {
    Application::coins = 1;
    pet->giveBoost("smallBoost", 10, true);
    frames(10);
    ASSERT_EQ(pet->boost, 0);
    // Held here so that its disposal can still be checked after the pet has let go of it.
    auto overlay = pet->overlay();
    ASSERT_TRUE(overlay);
    // The count has reached 0 but the overlay still has to play its exit, and only then does the
    // state change and the distance get booked.
    frames(game::TimedBoostOverlay::EXIT_FRAMES + 1);
    EXPECT_EQ(pet->overlay(), nullptr);
    EXPECT_TRUE(overlay->isDisposed());
    EXPECT_EQ(pet->state, PlayerCharacterStates::FLY_END);
    EXPECT_GT(Application::boostDist, 0);
    EXPECT_EQ(Application::cannonBoostDist, Application::boostDist)
        << "the first boost of the play is the launch";
}

TEST_F(PlayerFuelBoostTest, TheBoostClearsTheWayAheadWhenItsCountReachesOne) {
    grids["plainLevel"] = filledGrid(TileTypes::EMPTY);
    grids["plainLevel"][9].fill(TileTypes::FLOOR);
    // Every tile is made GROUND, so whatever differs afterwards was changed by the boost.
    for (int row = -3; row < 10; ++row)
        for (int column = 0; column < 32; ++column)
            game->tileAt(row, column).setType(TileTypes::GROUND);
    Application::coins = 1;
    pet->giveBoost("smallBoost", 3, true);
    frames(2);
    EXPECT_EQ(pet->boost, 1);
    // The column just ahead of the pet, with tiles 54 wide and 32 columns that wrap round: an x of
    // 430 gives 7 + 1 = 8, and column 31 is followed by 0.
    const int column = (static_cast<int>(pet->x() / 54) + 1) % 32;
    EXPECT_EQ(game->tileAt(0, column).type, TileTypes::EMPTY);
    // Clearing removes the obstacles but leaves a floor in the bottom row, as the level's grid has
    // it.
    EXPECT_EQ(game->tileAt(9, column).type, TileTypes::FLOOR);
}

TEST_F(PlayerFuelBoostTest, DeathPlaysOneHundredFiftyFramesThenEndsThePlayOnce) {
    pet->explode();
    EXPECT_EQ(count("exploded"), 1);
    frames(1);
    EXPECT_EQ(pet->state, PlayerCharacterStates::DEATH);
    EXPECT_EQ(count("redFlash"), 1);
    EXPECT_EQ(count("sfx_explosion"), 1);
    EXPECT_FALSE(pet->hat->visible());
    // With the frame that entered DEATH this makes 150, one short of the end.
    frames(149);
    EXPECT_EQ(count("results"), 0);
    frames(1);
    EXPECT_EQ(count("results"), 1);
    EXPECT_TRUE(pet->isDisposed());
    EXPECT_EQ(pet->parent(), nullptr);
    // Further frames must not end the play again, though the disposed pet is still the current
    // one.
    frames(5);
    EXPECT_EQ(count("results"), 1);
    EXPECT_EQ(game->currentPlayer, pet) << "the last pet stays the current one";
}

TEST_F(PlayerFuelBoostTest, ADeadPetNeitherMovesNorBoosts) {
    pet->dead = true;
    // A running count on a dead pet has to stay untouched: neither a push nor a countdown may
    // happen.
    pet->boost = 30;
    const double x = pet->x();
    frames(3);
    EXPECT_DOUBLE_EQ(pet->x(), x);
    EXPECT_EQ(pet->boost, 30);
}

TEST_F(PlayerFuelBoostTest, ABoostOverAnotherLetsTheOldOverlayLeaveThenRemovesIt) {
    pet->giveBoost("smallBoost", 100, false);
    auto first = pet->overlay();
    // The second boost replaces the count, 45 instead of 145, and moves the first overlay to the
    // leaving ones, where the pet keeps looking after it until its exit is done.
    pet->giveBoost("smallBoost", 45, false);
    EXPECT_NE(pet->overlay(), first);
    EXPECT_EQ(pet->boost, 45);
    EXPECT_EQ(first->parent(), game.get()) << "it plays its exit first";
    frames(game::TimedBoostOverlay::EXIT_FRAMES);
    EXPECT_TRUE(first->isAnimatedOut());
    // The removal comes one frame after the exit has finished.
    frames(1);
    EXPECT_EQ(first->parent(), nullptr) << "not stranded in the world";
    EXPECT_TRUE(pet->leavingOverlays().empty());
    EXPECT_EQ(pet->overlay()->parent(), game.get());
}

TEST_F(PlayerFuelBoostTest, ADeadPetTakesNoBoost) {
    const int boosts = Application::boosts, total = Application::boostsTotal;
    const int children = game->numChildren();
    pet->dead = true;
    pet->giveBoost("smallBoost", 100, false);
    EXPECT_EQ(pet->boost, 0);
    EXPECT_EQ(pet->overlay(), nullptr);
    EXPECT_EQ(game->numChildren(), children) << "no overlay over the explosion";
    EXPECT_EQ(Application::boosts, boosts);
    EXPECT_EQ(Application::boostsTotal, total);
}

TEST_F(PlayerFuelBoostTest, TheFirstBoostEverEndedShowsTheControlsHintAndEndsThatFrame) {
    Application::tut2 = false;
    Application::coins = 1;
    pet->giveBoost("smallBoost", 5, true);
    // Stops on the last frame that still has the overlay: five pushes, then all but one of the
    // exit frames.
    frames(5 + game::TimedBoostOverlay::EXIT_FRAMES - 1);
    ASSERT_NE(pet->overlay(), nullptr);
    // A marker value: an ordinary frame rewrites the distance, so 777 surviving the next frame
    // shows that it ended early, before the pet moved.
    Application::distance = 777; // left as it is by a frame that ends early
    const double x = pet->x();
    frames(1);
    ASSERT_EQ(pet->overlay(), nullptr);
    EXPECT_EQ(count("controlsHint"), 1);
    EXPECT_TRUE(Application::tut2);
    EXPECT_DOUBLE_EQ(Application::distance, 777);
    EXPECT_DOUBLE_EQ(pet->x(), x);
    // The following frame runs in full again and must not repeat the hint, now that tut2 is set.
    frames(1);
    EXPECT_EQ(count("controlsHint"), 1);
    EXPECT_NE(Application::distance, 777);
}

TEST_F(PlayerFuelBoostTest, LeavingTheBoostPoseTakesTheFireAndTheSignAwayAndTheNextBoostBuildsNew) {
    using Boost = game::PlayerCharacterBoostMovieClip;
    pet->giveBoost("megaBoost", 60, true);
    auto sign = pet->getChildByName(Boost::BONUS_DISTANCE_NAME);
    auto fire = pet->getChildByName(Boost::BOOST_FIRE_NAME);
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(pet->getChildIndex(fire.get()), 0) << "behind the pose";
    EXPECT_EQ(pet->getChildAt(-1), sign) << "ahead of everything";
    // The juggler deals in Animatable, so the sign has to be cast from its display type before it
    // can be looked up.
    EXPECT_TRUE(game->juggler->contains(dynamic_cast<platform::Animatable*>(sign.get())));
    pet->setState(PlayerCharacterStates::FLY_END);
    EXPECT_EQ(pet->getChildByName(Boost::BONUS_DISTANCE_NAME), nullptr);
    EXPECT_EQ(pet->getChildByName(Boost::BOOST_FIRE_NAME), nullptr);
    EXPECT_TRUE(sign->isDisposed());
    EXPECT_TRUE(fire->isDisposed());
    EXPECT_FALSE(game->juggler->contains(dynamic_cast<platform::Animatable*>(sign.get())));
    pet->giveBoost("megaBoost", 60, true);
    auto next = pet->getChildByName(Boost::BONUS_DISTANCE_NAME);
    ASSERT_NE(next, nullptr);
    // The old sign is still held by this test, so its address cannot be reused and a different
    // pointer proves a new object.
    EXPECT_NE(next, sign);
}
