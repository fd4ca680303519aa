/*
 * Plays whole sessions on the fixture's game and HUD: a pet is launched, swapped, killed and
 * sometimes brought back, and then the HUD texts, the wallet and the calls recorded by the fixture
 * are checked. The tests call the game's methods directly instead of running frames, so makePlay
 * has to come first, and createPlayer before anything that touches currentPlayer. Results travel
 * through Application's statics, which the play writes and the checks read. count tells how often
 * a named call was recorded.
 */
#include "PlayFlowFixture.hpp"

#include "engine/HudTravelTargetLabel.hpp"
#include "messages/DistanceGoalReachedMessage.hpp"
#include "messages/InstructionsHudLink.hpp"

using game::Application;

class PlayFlowTest : public PlayFlowFixture {
protected:
    // The pet in play dies and its death clip has ended.
    void petDies() {
        // No frames run here, so the state that a finished death clip leaves behind is set by hand
        // before gameOver decides what follows.
        game->currentPlayer->dead = true;
        game->currentPlayer->removeFromParent();
        game->gameOver();
    }
};

TEST_F(PlayFlowTest, PetsComeInRosterOrderAndEachSwapCountsAsAPetUsed) {
    Application::yourPetsArray = {"cat", "bunny", "bear"};
    makePlay();
    EXPECT_EQ(hud->petsInfo->text->text(), "2x Pets");
    ASSERT_TRUE(game->createPlayer(380, 250));
    EXPECT_EQ(game->currentPetType(), "cat");
    EXPECT_EQ(game->nextPetType(), "bunny");
    EXPECT_EQ(Application::petsUsed, 0) << "the launch does not count";

    // Moved far from the launch point so the check can tell what a swap hands over: the next pet
    // takes the x of 2000 but comes in at y 0.
    game->currentPlayer->setX(2000);
    game->onPlayNextPet();
    EXPECT_EQ(game->currentPetType(), "bunny");
    EXPECT_DOUBLE_EQ(game->currentPlayer->x(), 2000);
    EXPECT_DOUBLE_EQ(game->currentPlayer->y(), 0);
    EXPECT_EQ(hud->petsInfo->text->text(), "1x Pets");
    EXPECT_EQ(count("lastPet"), 0);
    EXPECT_EQ(boosts.back(), "smallBoost:45");

    game->onPlayNextPet();
    EXPECT_EQ(game->currentPetType(), "bear");
    EXPECT_TRUE(game->isLastPet());
    EXPECT_EQ(hud->petsInfo->text->text(), "Last Pet");
    EXPECT_EQ(Application::petsUsed, 2);
    EXPECT_EQ(count("overlay:bunny"), 1);
    EXPECT_EQ(count("overlay:bear"), 1);
    EXPECT_EQ(count("whiteFlash:8"), 2);
    EXPECT_EQ(count("sfx_unlockPet"), 2);
    EXPECT_EQ(count("lastPet"), 1);
}

TEST_F(PlayFlowTest, WithOnePetThePetsInfoIsHiddenAndNoNextPetButtonShows) {
    makePlay();
    EXPECT_FALSE(hud->petsInfo->visible());
    game->createPlayer(380, 250);
    game->showNextPetOption();
    EXPECT_FALSE(hud->nextPetButton);
    EXPECT_EQ(count("lastPet"), 0);
}

TEST_F(PlayFlowTest, NoOfferEndsThePlayWithTheTallyAndThePostPlayScreens) {
    makePlay();
    game->createPlayer(380, 250);
    // 41 m lies just past the first 40.5 m, so a second coin has begun and the wallet grows by 2.
    Application::distance = 41;
    const int before = Application::total_coins;
    petDies();
    ASSERT_TRUE(Application::sessionResults);
    EXPECT_EQ(Application::sessionResults->distanceCoins, 2);
    EXPECT_EQ(Application::total_coins, before + 2);
    EXPECT_FALSE(Application::inPlay);
    EXPECT_EQ(count("award"), 0);
    EXPECT_EQ(count("postGame"), 1);
}

TEST_F(PlayFlowTest, AHatWonShowsTheAwardBeforeThePostPlayScreens) {
    makePlay();
    game->createPlayer(380, 250);
    Application::goalsReachedPets.push_back(std::make_shared<game::GameGoalResultData>("cat", 100));
    petDies();
    EXPECT_EQ(count("award"), 1);
    EXPECT_EQ(count("postGame"), 0);
    // The post-play screens wait for the award's callback, which the fixture keeps in awardDone;
    // calling it stands in for the award being closed.
    ASSERT_TRUE(awardDone);
    awardDone();
    EXPECT_EQ(count("postGame"), 1);
}

TEST_F(PlayFlowTest, AContinueAfterTheLastPetBringsTheLastPetBack) {
    Application::planet_2 = true;
    Application::yourPetsArray = {"cat", "croc"};
    makePlay();
    game->createPlayer(380, 250);
    game->onPlayNextPet();
    petDies();
    EXPECT_EQ(count("continue"), 1);
    game->respawnPlayer();
    // The pet that returns is checked only after the manual timer has moved on by 1000, since
    // respawnPlayer is followed by a timed wait.
    timers.advance(1000);
    EXPECT_EQ(game->currentPetType(), "croc");
    EXPECT_FALSE(game->currentPlayer->dead);
    EXPECT_EQ(hud->petsInfo->text->text(), "Last Pet");
    // One swap was played, cat to croc, and the return after the continue brings the count to two.
    EXPECT_EQ(Application::petsUsed, 2);
    Application::planet_2 = false;
}

TEST_F(PlayFlowTest, BonusGoalsFollowTheTargetAtGrowingDistances) {
    makePlay();
    game->levelTarget = 100;
    game->levelMax = 100;
    game->addExtendedGoal();
    game->addExtendedGoal();
    game->addExtendedGoal();
    // The steps grow by 150 each time: 100 + 150 = 250, 250 + 300 = 550, 550 + 450 = 1000.
    EXPECT_DOUBLE_EQ(game->levelTarget, 1000);
    EXPECT_DOUBLE_EQ(game->levelMax, 1000);
    EXPECT_EQ(game->bonusReachCount, 4);
    EXPECT_EQ(count("bonusGoal:250"), 1);
    EXPECT_EQ(count("bonusGoal:550"), 1);
    EXPECT_EQ(count("bonusGoal:1000"), 1);
    auto& bar = *hud->travelBar;
    ASSERT_EQ(bar.targets.size(), 4u);
    // The newest target is both the last in the list and the current one, so its value and label
    // must match the last bonus distance.
    EXPECT_EQ(bar.target, bar.targets.back());
    EXPECT_DOUBLE_EQ(bar.target->currentValue, 1000);
    EXPECT_EQ(bar.target->value->text(), "1000m");
    EXPECT_TRUE(bar.target->value->visible());
    EXPECT_DOUBLE_EQ(bar.target->x(), 300);
    EXPECT_EQ(count("sfx_fuelToken"), 3);
}

TEST_F(PlayFlowTest, TheInstructionsBorrowTheHudsPartsAndItsNextPetHandler) {
    Application::yourPetsArray = {"cat", "bear"};
    makePlay();
    game->createPlayer(380, 250);
    game->currentPlayer->isFuelLow = true;
    // Called before the link is taken: nextPetButton can be empty, and two empty pointers would
    // compare equal below without showing anything.
    game->showNextPetOption();
    const auto link = game::PlayHudWiring::linkOf(*game, hud);
    EXPECT_EQ(link.hud, hud);
    EXPECT_EQ(link.fuelBar, hud->fuelBar);
    EXPECT_EQ(link.petsInfo, hud->petsInfo);
    EXPECT_EQ(link.nextPetButton, hud->nextPetButton);
    ASSERT_TRUE(link.playNextPet);
    link.playNextPet();
    EXPECT_EQ(game->currentPetType(), "bear");
}
