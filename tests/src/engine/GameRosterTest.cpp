/*
 * Checks which pet flies next and how a play ends, is continued or is broken off. The roster comes
 * from Application::yourPetsArray, and Application::petsUsed counts the replacements but not the
 * first pet. Results show up as named events in the fixture's log, while delayed work sits on a
 * timer list that the tests advance by hand. Much of the state is static, so the tests set what
 * they depend on before they act.
 */
#include "PlayFixture.hpp"

#include "engine/constants/PlayerCharacterStates.hpp"
#include "global/FrameClock.hpp"

using game::Application;
using game::GlobalServices;

class GameRosterTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The clock is made before the game, since the tests ask it whether start, gameOver and
        // respawnPlayer added or removed the game.
        GlobalServices::frameClock = std::make_shared<platform::Clock>();
        // An empty grid replaces the plain one before makeGame, so no laid tile gets in a pet's
        // way.
        grids["plainLevel"] = filledGrid(game::TileTypes::EMPTY);
        makeGame();
        Application::yourPetsArray = {"cat", "dog"};
    }
    void TearDown() override {
        PlayFixture::TearDown();
        GlobalServices::frameClock.reset();
    }
};

TEST_F(GameRosterTest, TheNextPetReplacesThePetInPlayWithASmallBoost) {
    ASSERT_TRUE(game->createPlayer(380, 250));
    auto cat = game->currentPlayer;
    EXPECT_EQ(game->nextPetType(), "dog");
    frames(10);
    const double x = cat->x();
    game->onPlayNextPet();
    EXPECT_TRUE(cat->dead);
    EXPECT_TRUE(cat->isDisposed());
    auto dog = game->currentPlayer;
    ASSERT_NE(dog, cat);
    EXPECT_EQ(game->currentPetType(), "dog");
    // The new pet takes over the old one's x but enters at y 0, whatever height the old one had.
    EXPECT_DOUBLE_EQ(dog->x(), x);
    EXPECT_DOUBLE_EQ(dog->y(), 0);
    EXPECT_EQ(dog->boost, 45);
    EXPECT_EQ(Application::petsUsed, 1);
    EXPECT_EQ(game->bonusCoolDown, 1200);
    EXPECT_EQ(count("overlay:dog"), 1);
    EXPECT_EQ(count("sfx_unlockPet") + count("sfx_crowd") + count("sfx_chkchk"), 3);
    // With two pets in the roster the dog is the last, so this swap also announces the last pet.
    EXPECT_EQ(count("lastPet"), 1);
    EXPECT_TRUE(game->isLastPet());
}

TEST_F(GameRosterTest, TheCatComesWithoutAPetOverlay) {
    Application::yourPetsArray = {"dog", "cat"};
    game->createPlayer(380, 250);
    game->onPlayNextPet();
    EXPECT_EQ(count("overlay:"), 0);
}

TEST_F(GameRosterTest, BonusGoalsLieAtGrowingStepsBeyondTheTarget) {
    game->levelTarget = 100;
    std::vector<double> goals;
    game->hooks.addBonusGoal = [&](double target) { goals.push_back(target); };
    // The steps grow by 150 each time: 100 + 150 = 250, 250 + 300 = 550, 550 + 450 = 1000.
    for (int i = 0; i < 3; ++i)
        game->addExtendedGoal();
    EXPECT_EQ(goals, (std::vector<double>{250, 550, 1000}));
    EXPECT_EQ(game->levelMax, 1000);
    EXPECT_EQ(count("sfx_fuelToken"), 3);
}

// A continue needs the second planet or an unlocked sub-level of at least 3, and an empty list of
// passed targets. One passed target leads to the results even when more is open.
TEST_F(GameRosterTest, AContinueIsOfferedOnlyOnceMoreIsOpenAndNoTargetWasPassed) {
    struct Case {
        bool secondPlanet;
        int unlockedSubLevel;
        bool targetPassed;
        bool offered;
    };
    const Case cases[] = {{false, 1, false, false}, {false, 2, false, false},
                          {false, 3, false, true},  {true, 1, false, true},
                          {true, 5, true, false},   {false, 3, true, false}};
    for (const auto& c : cases) {
        events.clear();
        Application::planet_2 = c.secondPlanet;
        Application::planetLevel_1 = c.unlockedSubLevel;
        Application::goalsReachedPets.clear();
        if (c.targetPassed)
            Application::goalsReachedPets.push_back(nullptr);
        // The same game serves every case: gameOver takes it off the clock and start puts it back.
        game->start();
        game->gameOver();
        EXPECT_EQ(count("continue"), c.offered ? 1 : 0) << c.unlockedSubLevel;
        EXPECT_EQ(count("results"), c.offered ? 0 : 1) << c.unlockedSubLevel;
        EXPECT_EQ(count("music:menuMusic"), 1);
        EXPECT_FALSE(Application::isGameActive);
        EXPECT_FALSE(GlobalServices::frameClock->contains(game.get()));
    }
}

TEST_F(GameRosterTest, ARespawnBringsTheSamePetBackASecondLater) {
    Application::planet_2 = true;
    game->start();
    game->createPlayer(380, 250);
    auto cat = game->currentPlayer;
    cat->explode();
    // The explosion must play out before the pet is disposed; the limit of 200 frames keeps a
    // failure from looping for ever.
    for (int i = 0; i < 200 && !cat->isDisposed(); ++i)
        frames(1);
    ASSERT_TRUE(cat->isDisposed());
    ASSERT_EQ(count("continue"), 1);
    game->respawnPlayer();
    EXPECT_TRUE(GlobalServices::frameClock->contains(game.get()));
    EXPECT_TRUE(Application::isGameActive);
    // The game runs again at once, but the pet returns only after 1000 ms: at 999 the old one is
    // still current.
    timers.advance(999);
    EXPECT_EQ(game->currentPlayer, cat);
    timers.advance(1);
    auto again = game->currentPlayer;
    ASSERT_NE(again, cat);
    EXPECT_EQ(game->currentPetType(), "cat");
    EXPECT_EQ(game->nextPetType(), "dog") << "the others still follow in order";
    EXPECT_EQ(again->boost, 45);
    EXPECT_EQ(Application::petsUsed, 1);
}

TEST_F(GameRosterTest, ARespawnPendingWhenThePlayGoesDoesNothing) {
    game->createPlayer(380, 250);
    game->respawnPlayer();
    // The respawn is a single pending timer, which dispose has to cancel or it would fire on a
    // game that is gone.
    EXPECT_EQ(timers.pendingCount(), 1u);
    game->dispose();
    EXPECT_EQ(timers.pendingCount(), 0u);
    timers.advance(2000);
    EXPECT_EQ(Application::petsUsed, 0);
}

TEST_F(GameRosterTest, ARespawnPendingWhenThePlayStopsDoesNothing) {
    game->start();
    game->createPlayer(380, 250);
    auto pet = game->currentPlayer;
    game->respawnPlayer();
    game->stop();
    // Stopping cancels the respawn just as disposing does, although the game object lives on here.
    EXPECT_EQ(timers.pendingCount(), 0u);
    timers.advance(2000);
    EXPECT_EQ(game->currentPlayer, pet);
    EXPECT_EQ(Application::petsUsed, 0);
    EXPECT_EQ(count("sfx_fuelToken"), 0);
}

TEST_F(GameRosterTest, TheLastPetIsNeverSwappedAway) {
    game->createPlayer(380, 250);
    game->onPlayNextPet();
    auto dog = game->currentPlayer;
    ASSERT_EQ(game->currentPetType(), "dog");
    // With no pet left to follow, the swap does nothing; it neither kills the dog nor ends the
    // play.
    game->onPlayNextPet();
    EXPECT_EQ(game->currentPlayer, dog);
    EXPECT_FALSE(dog->dead);
    EXPECT_EQ(count("results"), 0);
    EXPECT_EQ(Application::petsUsed, 1);
}

TEST_F(GameRosterTest, WithEveryPetFlownCreatePlayerEndsThePlay) {
    Application::yourPetsArray = {"cat"};
    EXPECT_TRUE(game->createPlayer(380, 250));
    EXPECT_TRUE(game->isLastPet());
    // Unlike the swap, createPlayer with an exhausted roster returns false and brings up the
    // results itself.
    EXPECT_FALSE(game->createPlayer(380, 250));
    EXPECT_EQ(count("results"), 1);
}
