/*
 * Checks what the end of a play pays and records. Each fixture test fills Application's statics
 * with the play's counts, calls PlayTally::tally with a planet and a sub-level, and then reads
 * both the returned result and the statics that the tally changed. Targets passed during the play
 * are queued in goalsReachedPets, while sub-quests come from the set installed as
 * lvl_1_objectives. Because all this state is shared, SetUp gives the wallet, counts and
 * sub-quests known values before a test adds its own.
 */
#include "engine/PlayTally.hpp"
#include "Application.hpp"
#include "events/ApplicationEvent.hpp"
#include "platform/runtime/ManualTimerService.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

using game::Application;
using game::ObjectiveChallengeData;
using game::ObjectiveProgressData;
using game::PlayTally;

namespace {

// Holds the planet's sub-quest set and a count of saves, so that a test can look at both after the
// tally has run.
class PlayTallyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The environment, with its manual timers, is installed before startup, and the counts and
        // wallets are written after it so that their values stand when the test begins.
        Application::setEnvironment({{}, &timers, nullptr, nullptr});
        Application::saveEnabled = false;
        Application::startup();
        Application::distance = 0;
        Application::coins = Application::paws = Application::fuels = Application::boosts = 0;
        Application::boostDist = Application::slideDist = Application::petsUsed = 0;
        Application::goalsReachedPets.clear();
        Application::total_coins = 1000;
        Application::total_paws = 4;
        // Planet 1 with two sub-quests on sub-level 1 and one on sub-level 2.
        set = std::make_shared<ObjectiveProgressData>();
        // The fourth argument names the statistic and the last its limit. Coins must reach at
        // least the limit, while petsUsed must stay at or below it, so "1_2" is met by a play
        // without swaps.
        set->addChallenge(1, std::make_shared<ObjectiveChallengeData>("1_1", "", 100, "coins", 10));
        set->addChallenge(1,
                          std::make_shared<ObjectiveChallengeData>("1_2", "", 250, "petsUsed", 0));
        set->addChallenge(2, std::make_shared<ObjectiveChallengeData>("2_1", "", 500, "coins", 1));
        Application::lvl_1_objectives = set;
        savedHooks = Application::hooks;
        Application::hooks.broadcast = [this](const std::string& type) {
            // The comparison adds one for a DATA_SAVED broadcast and nothing for other types.
            saves += type == game::ApplicationEvent::DATA_SAVED;
        };
    }

    void TearDown() override {
        Application::hooks = savedHooks;
        // A tally leaves inPlay false, and the flag is static, so it is raised again for whatever
        // test comes next.
        Application::inPlay = true;
    }

    // Queues a target as reached by the given pet; the tally reads the queue later, so this has to
    // come before it.
    void passTarget(const std::string& pet, int target) {
        Application::goalsReachedPets.push_back(
            std::make_shared<game::GameGoalResultData>(pet, target));
    }

    platform::ManualTimerService timers;
    std::shared_ptr<ObjectiveProgressData> set;
    game::ApplicationHooks savedHooks;
    int saves = 0;
};

TEST(PlayTallyDistanceCoins, OneCoinForEveryFortyAndAHalfMetresBegun) {
    // The quotient by 40.5 is rounded up: 40 m is still within the first coin, 41 m begins the
    // second, and 500 / 40.5 = 12.3 gives 13. Zero metres pay nothing.
    const std::pair<int, int> cases[] = {{0, 0},   {1, 1},    {40, 1},   {41, 2},
                                         {100, 3}, {500, 13}, {1000, 25}};
    for (const auto& [metres, coins] : cases)
        EXPECT_EQ(PlayTally::distanceCoins(metres), coins) << metres << " m";
}

TEST_F(PlayTallyTest, PaysDistanceCollectedCoinsSubQuestsAndPawTokensIntoTheWallet) {
    // The counts are all different from one another where it matters, so a value copied into the
    // wrong field of the result would show.
    Application::distance = 500;
    Application::coins = 12;
    Application::paws = 2;
    Application::fuels = 3;
    Application::boostDist = 40;
    Application::slideDist = 6;
    const auto result = PlayTally::tally(1, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->distanceCoins, 13);
    EXPECT_EQ(result->collectedCoins, 12);
    // Both sub-quests of sub-level 1 are met (12 coins >= 10, no pet swapped); sub-level
    // 2's is not looked at.
    EXPECT_EQ(result->objectiveCoins, 350);
    EXPECT_EQ(result->objectiveCompletedCount, 2);
    EXPECT_EQ(result->currentObjectives.size(), 2u);
    // 13 for the distance, 12 collected and 100 + 250 for the sub-quests make 375, which is also
    // what the wallet gains on its 1000.
    EXPECT_EQ(result->totalCoins, 13 + 12 + 350);
    EXPECT_EQ(result->totalPaws, 2);
    EXPECT_EQ(result->previousTotalCoins, 1000);
    EXPECT_EQ(result->previousTotalPaws, 4);
    EXPECT_EQ(Application::total_coins, 1000 + 375);
    EXPECT_EQ(Application::total_paws, 6);
    EXPECT_EQ(result->collectedFuel, 3);
    EXPECT_EQ(result->boostDist, 40);
    EXPECT_EQ(result->slideDist, 6);
    EXPECT_EQ(result->distance, 500);
    EXPECT_EQ(result->coinMultiplier, 1);
    // The level follows the number of completed sub-quests: none before this play, two after it.
    EXPECT_EQ(result->previousObjectivesLevel, 0);
    EXPECT_EQ(result->objectivesLevel, 2);
    EXPECT_EQ(set->getChallenge("1_1")->awardedCoins, 100);
    EXPECT_TRUE(set->isChallengeComplete("1_2"));
    // The 12 coins would meet this sub-quest's limit of 1, so its staying open shows that only the
    // played sub-level is judged.
    EXPECT_FALSE(set->isChallengeComplete("2_1"));
    EXPECT_EQ(Application::sessionResults, result);
    EXPECT_FALSE(Application::inPlay);
}

TEST_F(PlayTallyTest, SubQuestsAlreadyCompletedAreNeitherListedNorPaidAgain) {
    set->setChallengeComplete("1_1");
    // Enough for "1_1" to be met again if it were still judged; being complete already, it must
    // bring no second 100 coins.
    Application::coins = 50;
    Application::petsUsed = 1; // one swap: the "petsUsed at most 0" sub-quest fails
    const auto result = PlayTally::tally(1, 1);
    EXPECT_EQ(result->currentObjectives.size(), 1u);
    EXPECT_TRUE(result->completedObjectives.empty());
    EXPECT_EQ(result->objectiveCoins, 0);
    // The one completed beforehand counts as the previous level although it is missing from this
    // play's list.
    EXPECT_EQ(result->previousObjectivesLevel, 1);
}

TEST_F(PlayTallyTest, ATargetPassedWinsTheNextHatForThePetAndMovesTheSubLevelOn) {
    // Read before the tally, which unlocks this hat and so changes the answer. The check below
    // keeps a negative id from being cast to a huge index into hat_ul.
    const int hat = Application::getNextAvailableHat();
    ASSERT_GE(hat, 0);
    passTarget("bunny", 100);
    const auto result = PlayTally::tally(1, 1);
    EXPECT_EQ(result->goalsCompleteCount, 1);
    ASSERT_EQ(result->distanceGoals.size(), 1u);
    EXPECT_EQ(result->distanceGoals[0]->distance, 100);
    EXPECT_EQ(result->distanceGoals[0]->petType, "bunny");
    EXPECT_EQ(result->distanceGoals[0]->hatType, hat);
    EXPECT_EQ(Application::hat_ul[static_cast<std::size_t>(hat)], 1);
    // The pet's own field holds the hat id plus one, unlike hat_ul, which is indexed by the id
    // itself.
    EXPECT_EQ(Application::bunny_hat, hat + 1);
    EXPECT_EQ(Application::getSubLevelTargetIndex(1, 1), 1);
}

TEST_F(PlayTallyTest, WithEveryHatOwnedATargetStillCountsButWinsNoAward) {
    // With nothing left to win, the award list stays empty, yet the target is counted and the
    // sub-level's progress still moves.
    for (int id : Application::hats)
        Application::setHatUnlocked(id);
    passTarget("cat", 100);
    const auto result = PlayTally::tally(1, 1);
    EXPECT_EQ(result->goalsCompleteCount, 1);
    EXPECT_TRUE(result->distanceGoals.empty());
    EXPECT_EQ(Application::getSubLevelTargetIndex(1, 1), 1);
}

TEST_F(PlayTallyTest, TheLastTargetOfTheHighestSubLevelUnlocksTheNextAndMakesItCurrent) {
    struct Case {
        int unlocked, played, progressBefore, unlockedAfter, currentAfter;
    };
    // progressBefore counts targets already passed, and each case passes one more: 2 + 1 is the
    // third and last, 1 + 1 is only the second.
    const Case cases[] = {
        {2, 2, 2, 3, 3}, // third target of the highest unlocked sub-level
        {3, 2, 2, 3, 1}, // third target of a lower sub-level: nothing unlocks
        {5, 5, 2, 5, 5}, // sub-level 5 stays the highest
        {2, 2, 1, 2, 1}, // second target only
    };
    for (const auto& c : cases) {
        Application::planetLevel_1 = c.unlocked;
        Application::planetProgress_1.assign(5, 0);
        // Sub-levels are numbered from 1 but the progress list from 0, so sub-level 2 is kept at
        // index 1.
        Application::planetProgress_1[static_cast<std::size_t>(c.played - 1)] = c.progressBefore;
        // Starting from 1 makes a change visible: the case on sub-level 5 moves it to 5 although
        // nothing new unlocks, while an ordinary target leaves it at 1.
        Application::currentSubLevel = 1;
        Application::goalsReachedPets.clear();
        passTarget("cat", 300);
        PlayTally::tally(1, c.played);
        EXPECT_EQ(Application::planetLevel_1, c.unlockedAfter) << c.unlocked << "/" << c.played;
        EXPECT_EQ(Application::currentSubLevel, static_cast<std::uint32_t>(c.currentAfter))
            << c.unlocked << "/" << c.played;
    }
}

TEST_F(PlayTallyTest, OnlyAGreaterDistanceIsANewBestOfThePlayedSubLevel) {
    Application::setBestDistance(1, 2, 300);
    const std::pair<int, bool> cases[] = {{299, false}, {300, false}, {301, true}};
    for (const auto& [metres, best] : cases) {
        // Set again for each case, because a new best overwrites it and would change what the
        // following case is compared with.
        Application::setBestDistance(1, 2, 300);
        Application::distance = metres;
        const auto result = PlayTally::tally(1, 2);
        EXPECT_EQ(result->isBestScore, best) << metres;
        EXPECT_EQ(Application::getBestDistance(1, 2), best ? metres : 300);
    }
}

TEST_F(PlayTallyTest, TheBestOfThePlayedSubLevelIsComparedEvenWhenAnotherWasMadeCurrent) {
    Application::planetLevel_1 = 1;
    Application::planetProgress_1.assign(5, 0);
    // Two targets are already passed, so the one queued below is the third and makes sub-level 2
    // current during the tally.
    Application::planetProgress_1[0] = 2;
    Application::setBestDistance(1, 1, 400);
    Application::setBestDistance(1, 2, 0);
    // 350 is below the 400 of the sub-level played but above the 0 of the one made current, so
    // comparing with the wrong one would report a new best.
    Application::distance = 350;
    passTarget("cat", 300);
    const auto result = PlayTally::tally(1, 1);
    EXPECT_EQ(Application::currentSubLevel, 2u);
    EXPECT_FALSE(result->isBestScore);
    EXPECT_EQ(Application::getBestDistance(1, 2), 0);
}

TEST_F(PlayTallyTest, CountsThePlayAdvancesTheMusicAndSavesOnce) {
    Application::gamePlays = 4;
    // One play is left to wait: the first tally brings this to 0, and the next must not take it
    // below.
    Application::rateWaitGameplays = 1;
    Application::jukeBox = 2;
    PlayTally::tally(1, 1);
    EXPECT_EQ(Application::gamePlays, 5);
    EXPECT_EQ(Application::rateWaitGameplays, 0);
    // The index runs through 0, 1 and 2, so it goes from 2 back to 0.
    EXPECT_EQ(Application::jukeBox, 0);
    EXPECT_EQ(saves, 1);
    PlayTally::tally(1, 1);
    EXPECT_EQ(Application::rateWaitGameplays, 0);
    PlayTally::tally(1, 1);
    PlayTally::tally(1, 1);
    EXPECT_EQ(Application::jukeBox, 0); // three plays later it is back
}

TEST_F(PlayTallyTest, APlanetWithoutASubQuestSetPaysNoSubQuests) {
    // With no set the tally has to skip the sub-quests and still pay the collected coins; the
    // distance is 0, so 30 is the whole sum.
    Application::lvl_1_objectives.reset();
    Application::coins = 30;
    const auto result = PlayTally::tally(1, 1);
    EXPECT_EQ(result->objectiveCoins, 0);
    EXPECT_EQ(result->totalCoins, 30);
}

} // namespace

namespace {

// A tally into wallets and counts at the top of their range pays up to the limit and no
// further; a sub-quest set handed rewards past the definitions (as no load would leave
// them) still sums without wrapping.
TEST_F(PlayTallyTest, PaysIntoFullWalletsUpToTheLimitWithoutWrapping) {
    constexpr int intMax = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        int wallet;
        int reward;
        int walletAfter;
        int totalCoins;
    };
    // A full wallet does not shorten the reported total, which stays 375 in the first two cases.
    // In the third, two rewards of intMax already exceed the range, so the total itself stops at
    // intMax.
    const Case cases[] = {
        {"at the limit", intMax, 100, intMax, 13 + 12 + 350},
        {"just below it", intMax - 10, 100, intMax, 13 + 12 + 350},
        {"rewards at the limit", 0, intMax, intMax, intMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Written after SetUp, which builds a new set with the ordinary rewards.
        set->getChallenge("1_1")->reward = c.reward;
        // A reward of 100 keeps the usual pair, 100 + 250; otherwise both sub-quests get the
        // extreme value, so that their sum would overflow an int.
        set->getChallenge("1_2")->reward = c.reward == 100 ? 250 : c.reward;
        Application::total_coins = Application::total_paws = c.wallet;
        Application::gamePlays = intMax;
        Application::distance = 500;
        Application::coins = 12;
        Application::paws = 2;
        const auto result = PlayTally::tally(1, 1);
        EXPECT_EQ(result->totalCoins, c.totalCoins);
        EXPECT_EQ(result->previousTotalCoins, c.wallet);
        EXPECT_EQ(Application::total_coins, c.walletAfter);
        // The 2LL makes the addition long long, so the expected value cannot wrap either: intMax -
        // 10 gives intMax - 8, and a full wallet stays at intMax.
        EXPECT_EQ(Application::total_paws, std::min<long long>(intMax, c.wallet + 2LL));
        EXPECT_EQ(Application::gamePlays, intMax);
        TearDown();
    }
}

} // namespace
