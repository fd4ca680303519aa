#include "PlayFlowFixture.hpp"

#include "engine/HudTravelTargetLabel.hpp"

using game::Application;

class GameRosterTest : public PlayFlowFixture {
protected:
    // The pet in play dies and its death clip has ended.
    void petDies() {
        game->currentPlayer->dead = true;
        game->currentPlayer->removeFromParent();
        game->gameOver();
    }
};

TEST_F(GameRosterTest, PetsComeInRosterOrderAndEachSwapCountsAsAPetUsed) {
    Application::yourPetsArray = {"cat", "bunny", "bear"};
    makePlay();
    EXPECT_EQ(hud->petsInfo->text->text(), "2x Pets");
    hud->petsInfo->invalidate(game->currentPet);
    ASSERT_TRUE(game->createPlayer(380, 250));
    EXPECT_EQ(game->currentPetType(), "cat");
    EXPECT_EQ(game->nextPetType(), "bunny");
    EXPECT_EQ(Application::petsUsed, 0) << "the launch does not count";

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
    // The badge sits at the bottom right and comes in after 1.5 s.
    EXPECT_EQ(count("lastPet@745,445,15"), 1);
}

TEST_F(GameRosterTest, TheOldPetIsTakenOutWhenTheNextComesIn) {
    Application::yourPetsArray = {"cat", "dog"};
    makePlay();
    game->createPlayer(380, 250);
    auto first = game->currentPlayer;
    game->onPlayNextPet();
    EXPECT_TRUE(first->dead);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_NE(game->currentPlayer, first);
    EXPECT_EQ(game->currentPlayer->parent(), game.get());
}

TEST_F(GameRosterTest, WithOnePetThePetsInfoIsHiddenAndNoNextPetButtonShows) {
    makePlay();
    EXPECT_FALSE(hud->petsInfo->visible());
    game->createPlayer(380, 250);
    game->showNextPetOption();
    EXPECT_FALSE(hud->nextPetButton);
}

TEST_F(GameRosterTest, TheContinueIsOfferedOnlyWhereItsRulesAllow) {
    struct Case {
        const char* what;
        bool otherPlanet;
        int planet1Unlocked;
        int playedPlanet;
        bool targetPassed;
        bool offered;
    };
    const Case cases[] = {
        {"fresh profile", false, 1, 1, false, false},
        {"planet 1, second sub-level open", false, 2, 1, false, false},
        {"planet 1, third sub-level open", false, 3, 1, false, true},
        {"another planet open", true, 1, 1, false, true},
        {"a play on planet 2", true, 1, 2, false, true},
        {"a target passed", true, 5, 1, true, false},
        {"a target passed on planet 2", true, 5, 2, true, false},
    };
    for (const auto& c : cases) {
        events.clear();
        Application::planet_2 = c.otherPlanet;
        Application::planetLevel_1 = c.planet1Unlocked;
        Application::currentLevel = static_cast<std::uint32_t>(c.playedPlanet);
        Application::inPlay = true;
        makePlay();
        game->createPlayer(380, 250);
        if (c.targetPassed)
            Application::goalsReachedPets.push_back(
                std::make_shared<game::GameGoalResultData>("cat", 100));
        petDies();
        EXPECT_EQ(count("continueOffer"), c.offered ? 1 : 0) << c.what;
        EXPECT_EQ(count("postGame") + count("award"), c.offered ? 0 : 1) << c.what;
        EXPECT_FALSE(Application::isGameActive) << c.what;
        game->dispose();
        game.reset();
        hud->removeFromParent();
        hud.reset();
    }
    Application::planet_2 = false;
}

TEST_F(GameRosterTest, NoOfferEndsThePlayWithTheTallyAndThePostPlayScreens) {
    makePlay();
    game->createPlayer(380, 250);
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

TEST_F(GameRosterTest, AHatWonShowsTheAwardBeforeThePostPlayScreens) {
    makePlay();
    game->createPlayer(380, 250);
    Application::goalsReachedPets.push_back(std::make_shared<game::GameGoalResultData>("cat", 100));
    petDies();
    EXPECT_EQ(count("award"), 1);
    EXPECT_EQ(count("postGame"), 0);
    ASSERT_TRUE(awardDone);
    awardDone();
    EXPECT_EQ(count("postGame"), 1);
}

TEST_F(GameRosterTest, AContinueBringsTheSamePetBackAfterASecondAndTheOthersStillFollow) {
    Application::planet_2 = true;
    Application::yourPetsArray = {"cat", "monkey"};
    makePlay();
    game->createPlayer(380, 250);
    game->currentPlayer->setX(4000);
    petDies();
    ASSERT_EQ(count("continueOffer"), 1);
    game->respawnPlayer();
    EXPECT_TRUE(Application::isGameActive);
    timers.advance(999);
    EXPECT_EQ(game->currentPlayer->dead, true);
    EXPECT_EQ(Application::petsUsed, 0);
    timers.advance(1);
    EXPECT_FALSE(game->currentPlayer->dead);
    EXPECT_EQ(game->currentPetType(), "cat");
    EXPECT_DOUBLE_EQ(game->currentPlayer->x(), 4000);
    EXPECT_EQ(Application::petsUsed, 1);
    EXPECT_EQ(count("whiteFlash:8"), 1);
    EXPECT_EQ(count("sfx_fuelToken"), 1);
    EXPECT_EQ(boosts.back(), "smallBoost:45");
    EXPECT_EQ(hud->petsInfo->text->text(), "1x Pets");
    game->onPlayNextPet();
    EXPECT_EQ(game->currentPetType(), "monkey");
    Application::planet_2 = false;
}

TEST_F(GameRosterTest, AContinueAfterTheLastPetBringsTheLastPetBack) {
    Application::planet_2 = true;
    Application::yourPetsArray = {"cat", "croc"};
    makePlay();
    game->createPlayer(380, 250);
    game->onPlayNextPet();
    petDies();
    game->respawnPlayer();
    timers.advance(1000);
    EXPECT_EQ(game->currentPetType(), "croc");
    EXPECT_FALSE(game->currentPlayer->dead);
    EXPECT_EQ(hud->petsInfo->text->text(), "Last Pet");
    EXPECT_EQ(Application::petsUsed, 2);
    Application::planet_2 = false;
}

TEST_F(GameRosterTest, ARespawnDueAfterThePlayWasLeftDoesNothing) {
    Application::planet_2 = true;
    makePlay();
    game->createPlayer(380, 250);
    petDies();
    game->respawnPlayer();
    std::weak_ptr<game::Game> weak = game;
    game->removeFromParent();
    game->dispose();
    game.reset();
    EXPECT_TRUE(weak.expired());
    timers.advance(1000);
    EXPECT_EQ(Application::petsUsed, 0);
    Application::planet_2 = false;
}

TEST_F(GameRosterTest, BonusGoalsFollowTheTargetAtGrowingDistances) {
    makePlay();
    game->levelTarget = 100;
    game->levelMax = 100;
    game->addExtendedGoal();
    game->addExtendedGoal();
    game->addExtendedGoal();
    EXPECT_DOUBLE_EQ(game->levelTarget, 1000);
    EXPECT_DOUBLE_EQ(game->levelMax, 1000);
    EXPECT_EQ(game->bonusReachCount, 4);
    EXPECT_EQ(count("bonusGoal:250"), 1);
    EXPECT_EQ(count("bonusGoal:550"), 1);
    EXPECT_EQ(count("bonusGoal:1000"), 1);
    auto& bar = *hud->travelBar;
    ASSERT_EQ(bar.targets.size(), 4u);
    EXPECT_EQ(bar.target, bar.targets.back());
    EXPECT_DOUBLE_EQ(bar.target->currentValue, 1000);
    EXPECT_EQ(bar.target->value->text(), "1000m");
    EXPECT_TRUE(bar.target->value->visible());
    EXPECT_DOUBLE_EQ(bar.target->x(), 300);
    EXPECT_EQ(count("sfx_fuelToken"), 3);
}
