/*
 * Pins down the rules that the static Application state follows once launched: buying, rewards,
 * distance targets, unlocks, hats, sub-quests and lookup by name. A test sets the static members
 * directly, calls one or more Application functions, then reads back the members and the recorded
 * events list. Sounds and bus broadcasts land in that one list, so their order can be compared as
 * well as their presence. Save requests are seen through isSaving and the DATA_SAVED event, with
 * no wait for a write to finish.
 */
#include "ProfileFixture.hpp"

#include "engine/constants/ObjectiveRequirementType.hpp"

using game::Application;

// Launches before each test, after the base set-up has run, so that a test body starts from a
// started Application and sets just the members it needs. The members are static and shared by all
// the tests here, which is why none of them relies on values left by another.
class ApplicationRulesTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        launch();
    }
};

// A price equal to the balance is affordable: 1000 - 1000 leaves 0. The new balance is also copied
// to sessionResults, so previousTotalCoins ends at 0 too.
TEST_F(ApplicationRulesTest, BuyWithTheExactBalanceLeavesZeroThenSavesAndBroadcasts) {
    Application::total_coins = 1000;
    Application::sessionResults = std::make_shared<game::GameSessionResultData>();
    EXPECT_TRUE(Application::canAfford(1000, "coins"));
    EXPECT_TRUE(Application::buy(1000, "coins"));
    EXPECT_EQ(Application::total_coins, 0);
    EXPECT_EQ(Application::sessionResults->previousTotalCoins, 0);
    // The whole list is compared, so order counts and an extra event fails: the cash sound, then
    // the save request, then the balance change. Listeners to COINS_CHANGED therefore run after
    // the save has been asked for.
    EXPECT_EQ(events,
              (std::vector<std::string>{"sfx:sfx_cash:20", "bus:ApplicationEvent:DATA_SAVED",
                                        "bus:ApplicationEvent:COINS_CHANGED"}));
    // The request has merely scheduled a write at this point; isSaving covers that waiting time as
    // well as the write itself.
    EXPECT_TRUE(Application::isSaving);
}

// With 4 paws against a price of 5, buy refuses before it changes anything. The denied sound is
// the single event, so a caller can tell a refusal by the false result without undoing a balance
// or a save.
TEST_F(ApplicationRulesTest, BuyOneShortIsRefusedWithoutSaveOrBroadcast) {
    Application::total_paws = 4;
    EXPECT_FALSE(Application::canAfford(5, "paws"));
    EXPECT_FALSE(Application::buy(5, "paws"));
    EXPECT_EQ(Application::total_paws, 4);
    EXPECT_EQ(events, std::vector<std::string>{"sfx:sfx_denied:10"});
    EXPECT_FALSE(Application::isSaving);
}

// Spending 15 of 20 paws must put 5 in previousTotalPaws and leave the coin field alone. The 7 set
// here differs from the wallet's coins, so a buy that refreshed both fields would be caught.
TEST_F(ApplicationRulesTest, BuyInPawsKeepsThePlayResultInStep) {
    Application::total_paws = 20;
    Application::sessionResults = std::make_shared<game::GameSessionResultData>();
    Application::sessionResults->previousTotalCoins = 7;
    EXPECT_TRUE(Application::buy(15, "paws"));
    EXPECT_EQ(Application::sessionResults->previousTotalPaws, 5);
    EXPECT_EQ(Application::sessionResults->previousTotalCoins, 7);
    EXPECT_EQ(events.back(), "bus:ApplicationEvent:PAW_TOKENS_CHANGED");
}

// sessionResults may be null before the first play. Buying must then skip the copy and still take
// the price, 50 - 20 = 30, and broadcast the change.
TEST_F(ApplicationRulesTest, BuyBeforeAnyPlayChangesOnlyTheWallet) {
    Application::sessionResults = nullptr;
    Application::total_coins = 50;
    EXPECT_TRUE(Application::buy(20, "coins"));
    EXPECT_EQ(Application::total_coins, 30);
    EXPECT_EQ(events.back(), "bus:ApplicationEvent:COINS_CHANGED");
}

// A reward id adds a fixed amount to one wallet: 2 paws or 500 coins. An id outside the known ones
// is ignored in silence, with no sound, broadcast or balance change.
TEST_F(ApplicationRulesTest, RewardsGrantOnlyTheirIds) {
    Application::applyProductToInventory("zv_earn_paws");
    EXPECT_EQ(Application::total_paws, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"sfx:sfx_cash:10", "sfx:sfx_crowd:10",
                                                "bus:ApplicationEvent:PAW_TOKENS_CHANGED"}));
    Application::applyProductToInventory("zv_earn_coins");
    EXPECT_EQ(Application::total_coins, 500);
    // Emptied here so that the next check sees events from the unknown id alone.
    events.clear();
    Application::applyProductToInventory("zv_earn_gems");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Application::total_coins, 500);
    EXPECT_EQ(Application::total_paws, 2);
    EXPECT_FALSE(Application::isSaving); // the caller asks for the save
}

// Grants stop at the largest int instead of overflowing: intMax - 100 plus 500 would pass the
// limit by 400, and the paws are already at it. At the other end, spending the full balance gives
// 0 and a further buy of 1 is refused, so no wallet turns negative.
TEST_F(ApplicationRulesTest, GrantsAndBuysKeepTheWalletsWithinTheirRange) {
    constexpr int intMax = std::numeric_limits<int>::max();
    Application::total_coins = intMax - 100;
    Application::total_paws = intMax;
    Application::applyProductToInventory("zv_earn_coins");
    Application::applyProductToInventory("zv_earn_paws");
    EXPECT_EQ(Application::total_coins, intMax);
    EXPECT_EQ(Application::total_paws, intMax);
    EXPECT_TRUE(Application::buy(intMax, "coins"));
    EXPECT_EQ(Application::total_coins, 0);
    EXPECT_FALSE(Application::buy(1, "coins"));
    EXPECT_EQ(Application::total_coins, 0);
}

// Arguments are the world and then the sub-level, both counted from 1. Progress per sub-level is
// the number of targets passed, from 0 to 3.
TEST_F(ApplicationRulesTest, TargetsAdvanceAndStopAtTheThird) {
    EXPECT_EQ(Application::getSubLevelDistanceTarget(2, 3), 900);
    EXPECT_TRUE(Application::getHasTargetDistances(2, 3));
    // One advance more than there are targets, to show that the index stays at 3 and that asking
    // for the target there still gives 1000 instead of reading past the last one.
    for (int i = 0; i < 4; ++i)
        Application::setSubLevelNextTargetDistance(2, 3);
    EXPECT_EQ(Application::getSubLevelTargetIndex(2, 3), 3);
    EXPECT_EQ(Application::getSubLevelDistanceTarget(2, 3), 1000);
    EXPECT_FALSE(Application::getHasTargetDistances(2, 3));
    EXPECT_TRUE(Application::getAllSubLevelTargetDistanceCompleted(2, 3));
    // One finished sub-level doesn't finish the world. The world needs 3 in each of its five
    // entries, and its checkpoint count is their sum: 3 now, 5 * 3 = 15 after the next assignment.
    EXPECT_FALSE(Application::getAllLevelTargetDistanceCompleted(2));
    EXPECT_EQ(Application::getCheckpointsPassedForLevel(2), 3);
    Application::planetProgress_2 = {3, 3, 3, 3, 3};
    EXPECT_TRUE(Application::getAllLevelTargetDistanceCompleted(2));
    EXPECT_EQ(Application::getCheckpointsPassedForLevel(2), 15);

    // The level-wide target follows the unlocked sub-level: with planetLevel_1 at 2, the second
    // progress entry is the one that counts, and its value of 1 selects the target after the
    // first.
    Application::planetLevel_1 = 2;
    Application::planetProgress_1 = {3, 1, 0, 0, 0};
    EXPECT_EQ(Application::getLevelDistanceTarget(1), 400);
    EXPECT_EQ(Application::getBonusDistance(3), 300);
    EXPECT_EQ(Application::getLevelName(2, 3), "World 2 - 3");
}

// A stored 0 means that there is no best distance yet. Sub-level 2 lands at index 1 of bestDist_1,
// and the full list is compared to show that its neighbours stay untouched.
TEST_F(ApplicationRulesTest, BestDistances) {
    EXPECT_FALSE(Application::getHasBestDistance(1, 2));
    Application::setBestDistance(1, 2, 321);
    EXPECT_EQ(Application::getBestDistance(1, 2), 321);
    EXPECT_TRUE(Application::getHasBestDistance(1, 2));
    EXPECT_EQ(Application::bestDist_1, (std::vector<int>{0, 321, 0, 0, 0}));
}

// Reading clamps what is stored: 0 gives 1 and 7 gives 5. Adding is capped in the same way, so
// from 4 the first call gives 5 and the second stays there.
TEST_F(ApplicationRulesTest, SubLevelUnlocksStayWithinOneToFive) {
    Application::planetLevel_3 = 0;
    EXPECT_EQ(Application::getUnlockedSubLevel(3), 1);
    Application::planetLevel_3 = 7;
    EXPECT_EQ(Application::getUnlockedSubLevel(3), 5);
    Application::planetLevel_3 = 4;
    EXPECT_EQ(Application::addSubLevelUnlocked(3), 5);
    EXPECT_EQ(Application::addSubLevelUnlocked(3), 5);
    // Reaching the fifth sub-level isn't enough for this to hold; it turns true when the planet_4
    // flag is set.
    EXPECT_FALSE(Application::getHasUnlockedNextWorld());
    Application::planet_4 = true;
    EXPECT_TRUE(Application::getHasUnlockedNextWorld());
}

TEST_F(ApplicationRulesTest, HatsAreWonInOrderAndWornAsIdPlusOne) {
    EXPECT_EQ(Application::getNextAvailableHat(), 12);
    Application::setHatUnlocked(12);
    EXPECT_EQ(Application::getNextAvailableHat(), 32);
    // With the hats in Application::hats all unlocked there is nothing left to win, which the next
    // call reports as -1. Callers must test for that before using the result as a hat id.
    for (int hat : Application::hats)
        Application::setHatUnlocked(hat);
    EXPECT_EQ(Application::getNextAvailableHat(), -1); // 43, 48, 62 and own hats never count
    const auto cat = Application::getPetHatsList("cat");
    ASSERT_EQ(cat.size(), 64u);
    EXPECT_EQ(std::vector<int>(cat.begin(), cat.begin() + 6),
              (std::vector<int>{0, 47, 6, 30, 12, 32}));
    for (int never : {43, 48, 62})
        for (const auto& pet : Application::petsArray) {
            const auto list = Application::getPetHatsList(pet);
            EXPECT_EQ(std::find(list.begin(), list.end(), never), list.end());
        }
    // Prices belong to a pair of pet and hat. For the cat, hat 30 costs 15, while hat 12, one of
    // those that are won, costs 0.
    EXPECT_EQ(Application::getPetHatCost("cat", 30), 15);
    EXPECT_EQ(Application::getPetHatCost("cat", 12), 0);
    // The setter takes the hat id and stores it plus one, so 33 is kept as 34. Code that reads
    // bear_hat directly has to subtract one to get the id back.
    Application::setPetHatType("bear", 33);
    EXPECT_EQ(Application::bear_hat, 34);
}

// petsUsed is an upper limit: with a value of 2, counters 0 and 2 pass and 3 fails. The other
// requirement types are lower limits, where 15 of 15 coins passes and 14 doesn't. Equality passes
// in both directions.
TEST_F(ApplicationRulesTest, SubQuestTestPetsUsedAtMostOthersAtLeast) {
    struct Case {
        const char* type;
        // Held as a double because distances can have fractions, as in the 200.5 case, while the
        // required value is a whole number.
        double counter;
        int value;
        bool met;
    };
    const Case cases[] = {
        {"petsUsed", 0, 2, true},       {"petsUsed", 2, 2, true},
        {"petsUsed", 3, 2, false},      {"coins", 15, 15, true},
        {"coins", 14, 15, false},       {"runDist", 200.5, 200, true},
        {"fuelsTotal", 3, 4, false},    {"cannonBoostDist", 40, 40, true},
        {"total_coins", 1e6, 1, false}, // not a requirement type
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Writes the counter through its member name, the same word that serves as requirement
        // type. total_coins can be set this way too, yet it never meets an objective, even at 1e6
        // against 1.
        Application::setNumber(c.type, c.counter);
        EXPECT_EQ(Application::getHasPassedObjective(c.type, c.value), c.met);
    }
}

TEST_F(ApplicationRulesTest, SubQuestTotalsOverTheFourPlanets) {
    // Four planets of 27 sub-quests make 108. The counter rises before the comparison, so the
    // first 107 are marked and the very last, at the back of planet 4's list, stays open.
    int marked = 0;
    for (int level = 1; level <= 4; ++level)
        for (const auto& c :
             (*Application::objectivesMember("lvl_" + std::to_string(level) + "_objectives"))
                 ->challenges)
            if (++marked < 108)
                c->completed = true;
    EXPECT_EQ(Application::getAllObjectiveCompleteCount(), 107);
    EXPECT_FALSE(Application::getAllObjectivesComplete());
    // Completing the one left open tips the overall answer to true, which shows that 107 of 108
    // wasn't rounded or treated as enough.
    Application::lvl_4_objectives->challenges.back()->completed = true;
    EXPECT_TRUE(Application::getAllObjectivesComplete());
    EXPECT_EQ(Application::getObjectiveCompleteCount(2), 27);
}

TEST_F(ApplicationRulesTest, TablesAndDefinitions) {
    // intMember returns a pointer to the member, or null for a name that has none. The price
    // tables differ in length, so a caller must check for null before reading a level.
    EXPECT_EQ(*Application::intMember("fuel_3"), 500);
    EXPECT_EQ(Application::intMember("rocketPrice_3"), nullptr);
    EXPECT_EQ(Application::intMember("cannonPrice_4"), nullptr);
    const auto& planet1 = *Application::lvl_1_objectives;
    EXPECT_EQ(planet1.challengeTotal(), 27);
    // Sub-quests per sub-level: 4 + 5 + 6 + 6 + 6 = 27, the planet's total.
    const int perSubLevel[] = {4, 5, 6, 6, 6};
    for (int s = 1; s <= 5; ++s) {
        // Stops the test on a wrong size, because the loop below indexes the list up to that size.
        // Ids are the sub-level from 1 and the position from 0, such as 2_4 for the last of the
        // second.
        ASSERT_EQ(static_cast<int>(planet1.getLevelChallenges(s).size()), perSubLevel[s - 1]);
        for (int i = 0; i < perSubLevel[s - 1]; ++i)
            EXPECT_EQ(planet1.getLevelChallenges(s)[static_cast<std::size_t>(i)]->id,
                      std::to_string(s) + "_" + std::to_string(i));
    }
    EXPECT_EQ(planet1.challenges.front()->id, "1_0");
    EXPECT_EQ(Application::lvl_2_objectives->getChallenge("4_3")->requirementValue, 125);
    EXPECT_EQ(Application::lvl_3_objectives->getChallenge("3_2")->reward, 275);
    EXPECT_EQ(Application::lvl_4_objectives->getChallenge("5_2")->requirementType, "petsUsed");
    for (const auto& c : planet1.challenges)
        EXPECT_FALSE(c->description.empty());
}

TEST_F(ApplicationRulesTest, RatePageOpensTheStoreLink) {
    std::string opened;
    // Replaces the hook that opens links, so the address is captured and no store page appears.
    Application::hooks.openUrl = [&](const std::string& url) { opened = url; };
    Application::navigateToRatePage();
    EXPECT_EQ(opened, "market://details?id=com.kavo.fluxpaws");
}

// The typed views reach the very members the saved names do, and nothing for other words.
TEST_F(ApplicationRulesTest, TypedViewsMatchTheSavedNames) {
    launch();
    for (const auto& pet : Application::petsArray) {
        const auto members = Application::petMembers(pet);
        // Compares addresses, not values: many members hold the same number, so equal values
        // wouldn't prove that both routes reach the same one. std::get also checks that the named
        // member really is a bool.
        EXPECT_EQ(members.owned, std::get<bool*>(*Application::findMember(pet + "_ul"))) << pet;
        EXPECT_EQ(members.rocketFuel, Application::intMember(pet + "_rocketFuel")) << pet;
        EXPECT_EQ(members.coinMagnet, Application::intMember(pet + "_coinMagnet")) << pet;
        EXPECT_EQ(members.hat, Application::intMember(pet + "_hat")) << pet;
        EXPECT_EQ(members.hats, Application::intListMember(pet + "_hats")) << pet;
        EXPECT_EQ(members.hatPrices, Application::intListMember(pet + "_hatsPrice")) << pet;
    }
    for (int n = 1; n <= 4; ++n) {
        const auto planet = Application::planetMembers(n);
        const std::string number = std::to_string(n);
        EXPECT_EQ(planet.open, std::get<bool*>(*Application::findMember("planet_" + number)));
        EXPECT_EQ(planet.unlockedSubLevel, Application::intMember("planetLevel_" + number));
        EXPECT_EQ(planet.progress, Application::intListMember("planetProgress_" + number));
        EXPECT_EQ(planet.bestDistances, Application::intListMember("bestDist_" + number));
        EXPECT_EQ(planet.objectives,
                  Application::objectivesMember("lvl_" + number + "_objectives"));
        EXPECT_EQ(planet.cost, Application::intMember("planet_cost_" + number));
        EXPECT_EQ(planet.bonus, Application::intMember("planet_bonus_" + number));
        EXPECT_EQ(planet.rocketTime, Application::intMember("rocketTime_" + number));
    }
    // Runs past both ends of the tables on purpose. Where a name has no member, as with
    // rocketPrice_3 and cannonPrice_4, the typed view has to give null as well.
    for (int level = -1; level <= 4; ++level) {
        const std::string number = std::to_string(level);
        EXPECT_EQ(Application::rocketPrice(level), Application::intMember("rocketPrice_" + number));
        EXPECT_EQ(Application::magnetPrice(level), Application::intMember("magnetPrice_" + number));
        EXPECT_EQ(Application::fuelTank(level), Application::intMember("fuel_" + number));
        EXPECT_EQ(Application::cannonPrice(level), Application::intMember("cannonPrice_" + number));
    }
    for (const char* currency : {"coins", "paws", "stars"})
        EXPECT_EQ(Application::wallet(currency),
                  Application::intMember(std::string("total_") + currency));
    // An unknown pet, a planet number outside 1 to 4 and an unknown currency give null pointers,
    // not a fallback member.
    EXPECT_EQ(Application::petMembers("unicorn").hat, nullptr);
    EXPECT_EQ(Application::planetMembers(0).open, nullptr);
    EXPECT_EQ(Application::planetMembers(5).open, nullptr);
    EXPECT_EQ(Application::wallet("gems"), nullptr);
}

// Every counter gets a nonzero value first, so a forgotten one shows up. cannonBoostDist must keep
// its 40 through the reset.
TEST_F(ApplicationRulesTest, PlayCountersResetAllButTheLaunchBoost) {
    launch();
    Application::distance = Application::runDist = 12;
    Application::coins = Application::paws = Application::fuels = Application::boosts = 3;
    Application::boostDist = Application::slideDist = Application::nearMiss = 4;
    Application::petsUsed = 2;
    Application::cannonBoostDist = 40;
    Application::resetPlayCounters();
    for (double counter : {Application::distance, Application::runDist})
        EXPECT_EQ(counter, 0);
    for (int counter : {Application::coins, Application::paws, Application::fuels,
                        Application::boosts, Application::boostDist, Application::slideDist,
                        Application::nearMiss, Application::petsUsed})
        EXPECT_EQ(counter, 0);
    EXPECT_EQ(Application::cannonBoostDist, 40);
}
