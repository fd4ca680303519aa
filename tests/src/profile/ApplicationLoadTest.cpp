/*
 * Tests how Application::startup() turns whatever lies at the profile path into a usable state,
 * and how saves get back to disk. A typical test writes a file, calls startup() and reads the
 * static members, which the load or a reset has filled. A scheduled save takes two steps to reach
 * the disk: the timers must advance 500 ms, and finishWrites() must then let the write complete
 * before the file is read. The inputs range from valid profiles to torn files, values out of
 * range, quest sets stored in other layouts, and paths that are no regular file.
 */
#include "ProfileFixture.hpp"
#include "support/LimitProfiles.hpp"

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using game::Application;
using platform::Amf3Object;
using platform::Amf3Value;

class ApplicationLoadTest : public ProfileFixture {
protected:
    // A profile object as the game writes it, with some members replaced.
    std::shared_ptr<Amf3Object>
    storedProfile(std::vector<std::pair<std::string, Amf3Value>> replaced) {
        // Calls startup() itself, so it loads the file now in place and overwrites the static
        // members. Anything a test wants to set by hand must come after this call. The result is
        // the current profile with only the given members changed, so it is complete in all other
        // respects.
        Application::startup();
        finishWrites();
        auto object = game::ProfileCodec::buildProfileObject(0);
        for (auto& [name, value] : replaced)
            object->set(name, std::move(value));
        return object;
    }

    // Builds a list as the profile stores it, of any length, so that tests can make it too short
    // or too long.
    static Amf3Value intList(std::vector<int> values) {
        auto array = std::make_shared<platform::Amf3Array>();
        for (int v : values)
            array->dense.push_back(Amf3Value::integer(v));
        return Amf3Value(array);
    }
};

TEST_F(ApplicationLoadTest, FirstLaunchResetsAndWritesTheFileHalfASecondLater) {
    Application::startup();
    EXPECT_TRUE(Application::planet_1);
    EXPECT_FALSE(Application::planet_2);
    EXPECT_EQ(Application::getUnlockedSubLevel(1), 1);
    EXPECT_EQ(Application::yourPetsArray, std::vector<std::string>{"cat"});
    EXPECT_EQ(Application::total_coins, 0);
    EXPECT_EQ(Application::total_paws, 0);
    EXPECT_EQ(Application::version, Application::currentVersion);
    int total = 0;
    for (int level = 1; level <= 4; ++level)
        total += (*Application::objectivesMember("lvl_" + std::to_string(level) + "_objectives"))
                     ->challengeTotal();
    // 27 sub-quests in each of the 4 levels.
    EXPECT_EQ(total, 108);
    EXPECT_EQ(Application::getAllObjectiveCompleteCount(), 0);
    // A first launch fills the key-value store with a value for every saved name, not just for
    // those that have changed.
    EXPECT_EQ(Application::keyValueStore()->size(), Application::savePropertyNames.size());

    // 499 ms and then 1 ms pin the delay at 500. finishWrites() comes before the check as well, so
    // that a write started too early would have reached the disk and be found.
    timers.advance(499);
    finishWrites();
    EXPECT_FALSE(std::filesystem::exists(profilePath()));
    timers.advance(1);
    finishWrites();
    auto stored = readProfileObject();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->find("id")->asInteger(), 0);
    EXPECT_EQ(stored->dynamicMembers.size(), 78u);
}

TEST_F(ApplicationLoadTest, NullOrUndefinedFileResets) {
    for (const Amf3Value& stored : {Amf3Value::null(), Amf3Value::undefined()}) {
        writeProfileValue(stored);
        // A leftover value that only a reset brings back to 0; without it the check below would
        // pass even if nothing had happened.
        Application::total_coins = 99;
        Application::startup();
        EXPECT_EQ(Application::total_coins, 0);
        EXPECT_EQ(Application::getAllObjectiveCompleteCount(), 0);
        // The reset schedules a save of its own, which replaces the null or undefined value with a
        // proper profile object.
        timers.advance(500);
        finishWrites();
        EXPECT_TRUE(readProfileObject());
    }
}

TEST_F(ApplicationLoadTest, FullProfileRoundTripKeepsSharedRecordsShared) {
    Application::startup();
    // The values from here on lie within the ranges that loading enforces and agree with each
    // other, such as a dog that is owned and wears an unlocked hat. Loading must therefore change
    // none of them, and the two profiles can be compared as a whole.
    Application::total_coins = 12345;
    Application::total_paws = 17;
    Application::cannon = 3;
    Application::planet_2 = true;
    Application::planetLevel_1 = 5;
    Application::planetProgress_1 = {3, 3, 2, 1, 0};
    Application::bestDist_1 = {320, 400, 0, 0, 0};
    Application::yourPetsArray = {"cat", "dog", "bunny"};
    Application::dog_ul = Application::bunny_ul = true;
    Application::setHatUnlocked(12);
    // A pet's hat is stored one above the hat's index, so index 12 is read back as dog_hat 13 at
    // the end.
    Application::setPetHatType("dog", 12);
    Application::dog_coinMagnet = 2;
    Application::tut3 = true;
    Application::lastAdTime = 1.5e12;
    Application::isCoinDoublerEnabled = true;
    Application::coinDoublerStartDate = 1.25e12;
    Application::currentLevel = 2;
    Application::currentSubLevel = 1;
    Application::lvl_1_objectives->setChallengeComplete("1_0");
    Application::lvl_1_objectives->getChallenge("2_3")->awardedCoins = 100;
    // Taken before the save, as the second startup() replaces the static members it is built from.
    const auto before = game::ProfileCodec::buildProfileObject(0);
    Application::saveAll(); // joins the reset's scheduled write
    timers.advance(500);
    finishWrites();

    Application::startup();
    EXPECT_TRUE(amf3Equal(Amf3Value(game::ProfileCodec::buildProfileObject(0)), Amf3Value(before)));
    auto set = Application::lvl_1_objectives;
    EXPECT_TRUE(set->getLevelChallenges(1)[0]->completed);
    EXPECT_EQ(set->completedCount(), 1);
    // Completing by id after the load must show in the sub-level list and in the full list too.
    // That works only if all three places hold the same record and not copies of it.
    set->setChallengeComplete("3_2");
    EXPECT_TRUE(set->getLevelChallenges(3)[2]->completed);
    // Sub-level 1 has 4 records and sub-level 2 has 5, so record 2 of sub-level 3 stands at index
    // 11 of the full list.
    EXPECT_EQ(set->challenges[4 + 5 + 2], set->getChallenge("3_2"));
    EXPECT_EQ(set->completedCount(), 2);
    EXPECT_EQ(Application::dog_hat, 13);
}

TEST_F(ApplicationLoadTest, NamesAbsentFromTheFileKeepTheirLaunchValues) {
    // Holds just four names: a plain value, a null, a name the profile does not know, which must
    // not stop the load, and one quest set.
    auto object = Amf3Object::makeDynamic();
    object->set("total_coins", Amf3Value::integer(250));
    object->set("lockedLives", Amf3Value::null());
    object->set("notAProfileName", Amf3Value::integer(1));
    object->set("lvl_1_objectives", game::ProfileCodec::encodeObjectives([] {
                    auto set = Application::buildObjectives(1);
                    set->setChallengeComplete("1_1");
                    return set;
                }()));
    writeProfileValue(Amf3Value(object));
    Application::startup();
    EXPECT_EQ(Application::total_coins, 250);
    EXPECT_EQ(Application::version, 3);
    // 10 is the launch value, while resetSave() gives 6. So a null counts as an absent name, and
    // the load did not fall back to a reset.
    EXPECT_EQ(Application::lockedLives, 10);
    EXPECT_EQ(Application::lockedDate, 1.7e12);
    EXPECT_TRUE(Application::lvl_1_objectives->isChallengeComplete("1_1"));
    // The sets the file lacked are built from the definitions.
    ASSERT_TRUE(Application::lvl_2_objectives);
    EXPECT_EQ(Application::lvl_2_objectives->challengeTotal(), 27);
    EXPECT_EQ(Application::lvl_2_objectives->getChallenge("1_0")->requirementType,
              "cannonBoostDist");
}

TEST_F(ApplicationLoadTest, UnreadableFileIsKeptAsideAndTheProfileStartsNew) {
    const auto good = readProfileBytes(); // empty: no file yet
    ASSERT_TRUE(good.empty());
    auto full = storedProfile({{"total_coins", Amf3Value::integer(500)}});
    auto encoded = platform::Amf3Encoder().encode(Amf3Value(full)).bytes;
    // Half of a valid encoding stands for a write that broke off.
    encoded.resize(encoded.size() / 2); // torn file
    const std::vector<std::vector<std::uint8_t>> damaged = {
        encoded, {0x0A, 0x07, 0x03, 'X'}, {0x06, 0x03, 'a'}, {0xFF, 0xFF}};
    for (const auto& bytes : damaged) {
        // Empties the folder in each round, so that a file found aside can only come from this
        // round's bytes.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            std::filesystem::remove(entry.path());
        writeProfileBytes(bytes);
        // Only an exception broadcast by the coming startup() may count.
        events.clear();
        Application::startup();
        EXPECT_EQ(Application::total_coins, 0);
        EXPECT_NE(std::find(events.begin(), events.end(), "exception"), events.end());
        bool kept = false;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with("playerdata.bin.unreadable-")) {
                std::ifstream in(entry.path(), std::ios::binary);
                // The copy set aside must match the damaged file byte for byte, so that nothing of
                // the player's data is lost.
                kept = std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}) == bytes;
            }
        EXPECT_TRUE(kept);
        // With the damaged file moved away, the new profile's scheduled save goes to the usual
        // path and can be read.
        timers.advance(500);
        finishWrites();
        EXPECT_TRUE(readProfileObject());
    }
}

TEST_F(ApplicationLoadTest, ResetLeavesLifetimeValuesAlone) {
    Application::startup();
    // The values down to isMuted must survive the reset. Those from selectedLevel on must go back
    // to their starting values, so each is given one that differs from it.
    Application::gamePlays = 40;
    Application::rateWaitGameplays = 7;
    Application::hasRated = true;
    Application::fuelsTotal = 11;
    Application::boostsTotal = 12;
    Application::isCoinDoublerEnabled = true;
    Application::lastAdTime = 5.0;
    Application::jukeBox = 2;
    Application::isMuted = true;
    Application::selectedLevel = 3;
    Application::total_coins = 900;
    Application::tut5 = true;
    Application::planet_3 = true;
    Application::resetSave();
    EXPECT_EQ(Application::gamePlays, 40);
    EXPECT_EQ(Application::rateWaitGameplays, 7);
    EXPECT_TRUE(Application::hasRated);
    EXPECT_EQ(Application::fuelsTotal, 11);
    EXPECT_EQ(Application::boostsTotal, 12);
    EXPECT_TRUE(Application::isCoinDoublerEnabled);
    EXPECT_EQ(Application::lastAdTime, 5.0);
    EXPECT_EQ(Application::jukeBox, 2);
    EXPECT_TRUE(Application::isMuted);
    EXPECT_EQ(Application::selectedLevel, 1u);
    EXPECT_EQ(Application::total_coins, 0);
    EXPECT_FALSE(Application::tut5);
    EXPECT_FALSE(Application::planet_3);
    // A reset gives 6, the lowest value that loading accepts.
    EXPECT_EQ(Application::lockedLives, 6);
    // The key-value store must keep the lifetime count as well, not just the static member.
    EXPECT_EQ(Application::keyValueStore()->value("gamePlays")->asInteger(), 40);
}

TEST_F(ApplicationLoadTest, ValidationBringsStoredValuesIntoRange) {
    struct Case {
        const char* name;
        Amf3Value stored;
        const char* member;
        double expected;
    };
    // Bad values are treated in two ways. Quantities go to the nearest end of their range:
    // planetLevel_2 turns 7 into 5 and 0 into 1, and 1e12 coins become 2147483647, the largest
    // int. Choices that do not exist or are not unlocked go back to the first one: currentLevel 9
    // becomes 1, and hat 200 becomes 1. Fractions are cut, so 7.9 paws read as 7, and flags read
    // as 1 when true.
    const std::vector<Case> cases = {
        {"cat_hat", Amf3Value::integer(-1), "cat_hat", 1},
        {"lockedLives", Amf3Value::integer(3), "lockedLives", 6},
        {"lockedLives", Amf3Value::integer(12), "lockedLives", 10},
        {"isAdsRemoved", Amf3Value::boolean(false), "isAdsRemoved", 1},
        {"isUnlimitedPlayEnabled", Amf3Value::boolean(false), "isUnlimitedPlayEnabled", 1},
        {"currentLevel", Amf3Value::integer(9), "currentLevel", 1},
        {"currentLevel", Amf3Value::integer(3), "currentLevel", 1},       // planet 3 is locked
        {"currentSubLevel", Amf3Value::integer(4), "currentSubLevel", 1}, // not unlocked
        {"planetLevel_2", Amf3Value::integer(0), "planetLevel_2", 1},
        {"planetLevel_2", Amf3Value::integer(7), "planetLevel_2", 5},
        {"cannon", Amf3Value::integer(0), "cannon", 1},
        {"cannon", Amf3Value::integer(9), "cannon", 4},
        {"cat_rocketFuel", Amf3Value::integer(5), "cat_rocketFuel", 3},
        {"dog_coinMagnet", Amf3Value::integer(-2), "dog_coinMagnet", 0},
        {"cat_hat", Amf3Value::integer(48), "cat_hat", 1},  // hat 47 not owned
        {"cat_hat", Amf3Value::integer(200), "cat_hat", 1}, // no such hat
        {"total_coins", Amf3Value::string("lots"), "total_coins", 0},
        {"total_coins", Amf3Value::integer(-50), "total_coins", 0},
        {"total_coins", Amf3Value::number(1e12), "total_coins", 2147483647},
        {"total_coins", Amf3Value::number(-1e12), "total_coins", 0},
        {"total_paws", Amf3Value::number(7.9), "total_paws", 7},
        {"planet_1", Amf3Value::boolean(false), "planet_1", 1},
        {"rateWaitGameplays", Amf3Value::integer(-4), "rateWaitGameplays", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " -> " + c.member);
        // storedProfile() starts the app on the file of the case before, so each case builds on a
        // profile that has already been corrected, with one bad value put in.
        writeProfileValue(Amf3Value(storedProfile({{c.name, c.stored}})));
        Application::startup();
        EXPECT_EQ(Application::getNumber(c.member), c.expected);
    }
}

TEST_F(ApplicationLoadTest, ValidationRepairsListsPetsAndHats) {
    auto pets = std::make_shared<platform::Amf3Array>();
    // A pet named twice, one that does not exist, and no cat. The load drops the repeat and the
    // wolf and puts the cat first.
    for (const char* pet : {"dog", "wolf", "dog"})
        pets->dense.push_back(Amf3Value::string(pet));
    // Five entries more than the 85 kept after loading. Index 12 is the hat that dog_hat 13 refers
    // to, so the dog may keep wearing it.
    std::vector<int> hatsOwned(90, 0);
    hatsOwned[12] = 1;
    hatsOwned[43] = 1;
    writeProfileValue(Amf3Value(storedProfile({
        {"yourPetsArray", Amf3Value(pets)},
        {"chicken_ul", Amf3Value::boolean(true)},
        {"planetProgress_1", intList({5, -1})},
        {"bestDist_2", intList({1, 2, 3, 4, 5, 6, 7})},
        {"hat_ul", intList(hatsOwned)},
        {"dog_hat", Amf3Value::integer(13)},
        {"lastAdTime", Amf3Value::date(1234.5)},
        {"coinDoublerStartDate", Amf3Value::date(99)},
    })));
    Application::startup();
    // The list and the flags are brought into line both ways: the dog's flag follows from the
    // list, and the chicken joins the list because of its flag.
    EXPECT_EQ(Application::yourPetsArray, (std::vector<std::string>{"cat", "dog", "chicken"}));
    EXPECT_TRUE(Application::dog_ul);
    EXPECT_TRUE(Application::chicken_ul);
    EXPECT_FALSE(Application::bunny_ul);
    // Stored as {5, -1}: each entry is held between 0 and 3, and the list is filled with zeros to
    // five. The seven distances below are cut to five.
    EXPECT_EQ(Application::planetProgress_1, (std::vector<int>{3, 0, 0, 0, 0}));
    EXPECT_EQ(Application::bestDist_2, (std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_EQ(Application::hat_ul.size(), 85u);
    // Index 0 was stored as 0 and reads as owned, while index 43 was stored as owned and is
    // cleared.
    EXPECT_EQ(Application::hat_ul[0], 1);
    EXPECT_EQ(Application::hat_ul[12], 1);
    EXPECT_EQ(Application::hat_ul[43], 0);
    EXPECT_EQ(Application::dog_hat, 13);
    // Carried values are written back as read, and the always-true flags as true.
    Application::saveAll(true);
    // saveAll(true) does not wait for the 500 ms delay, so no timer step is needed before this
    // call.
    finishWrites();
    auto stored = readProfileObject();
    // A value stored as a date must go back as a date, not as a plain number.
    EXPECT_EQ(stored->find("lastAdTime")->asDate()->ms, 1234.5);
    EXPECT_EQ(stored->find("coinDoublerStartDate")->asDate()->ms, 99);
    EXPECT_TRUE(stored->find("lockedDate")->asDate());
    EXPECT_EQ(stored->find("isAdsRemoved")->asBoolean(), true);
}

TEST_F(ApplicationLoadTest, ProfileWrittenByAnotherWriterWithoutSharingLoads) {
    // Records written out three times instead of by reference still load as one record.
    auto set = Application::buildObjectives(1);
    set->setChallengeComplete("2_1");
    auto encoded = game::ProfileCodec::encodeObjectives(set).asObject();
    // Replaces each record in a vector with a copy of its own, so that the places no longer refer
    // to the same object. Values that are not vectors are left as they are.
    auto copyRecords = [](const Amf3Value& value) {
        if (auto vector = value.asVector())
            for (auto& item : vector->objects) {
                auto copy = std::make_shared<Amf3Object>(*item.asObject());
                item = Amf3Value(copy);
            }
    };
    for (auto& value : encoded->sealedValues)
        copyRecords(value);
    writeProfileValue(Amf3Value(storedProfile({{"lvl_1_objectives", Amf3Value(encoded)}})));
    Application::startup();
    auto loaded = Application::lvl_1_objectives;
    EXPECT_EQ(loaded->challengeTotal(), 27);
    // Compares the pointers, not the contents: after loading, the id lookup and the sub-level list
    // lead to one record again.
    EXPECT_EQ(loaded->getChallenge("2_1"), loaded->getLevelChallenges(2)[1]);
    // The one completed record is counted once, although the file held several copies of it.
    EXPECT_EQ(loaded->completedCount(), 1);
}

// A writer killed at any moment of a save leaves a profile that loads: the old one or the
// new one.
TEST_F(ApplicationLoadTest, ProfileStillLoadsAfterTheWriterIsKilledMidWrite) {
    std::vector<std::vector<std::uint8_t>> versions;
    // Two complete profiles that differ in their coins, so the number read later tells which
    // version survived.
    for (int coins : {111, 222}) {
        auto object = storedProfile({{"total_coins", Amf3Value::integer(coins)}});
        versions.push_back(platform::Amf3Encoder().encode(Amf3Value(object)).bytes);
    }
    // Puts a whole profile in place first, so there is an old version to load even if the child is
    // killed before its first write is finished.
    writeProfileBytes(versions[0]);
    for (int round = 0; round < 4; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child writes the two versions in turn without end; only the kill stops it. The
            // parent waits 2, 7, 12 and 17 ms over the four rounds, so that the kill falls at
            // different points of a write.
            for (int i = 0;; ++i)
                platform::AtomicFileWriter::writeNow(profilePath(), versions[i % 2]);
        }
        ::usleep(static_cast<useconds_t>(2000 + round * 5000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        events.clear();
        Application::startup();
        EXPECT_TRUE(Application::total_coins == 111 || Application::total_coins == 222)
            << Application::total_coins;
        // No exception means the file was read as it stood, not set aside and replaced with a new
        // profile.
        EXPECT_EQ(std::find(events.begin(), events.end(), "exception"), events.end());
        // A killed writer can leave a temporary file behind, and startup() must have cleared it
        // away.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with("playerdata.bin.tmp-"));
    }
}

// Another writer may keep a set's records in only one of its three places; each rebuilds
// the whole set, in the order of the definitions, and an emptied set never counts as done.
TEST_F(ApplicationLoadTest, SubQuestSetsRebuildFromWhicheverPlaceHoldsTheRecords) {
    struct Place {
        const char* name;
        // Just these members are copied into the stored set, so the load has to rebuild the other
        // places from them.
        std::vector<std::string> kept; // the set's members left in the file
    };
    const std::vector<Place> places = {
        {"sub-level lists",
         {"challenges_1", "challenges_2", "challenges_3", "challenges_4", "challenges_5"}},
        {"id map", {"challengesDictionary"}},
        {"full list", {"challenges"}},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        auto sets = std::vector<Amf3Value>{};
        for (int level = 1; level <= 4; ++level) {
            auto set = Application::buildObjectives(level);
            // With every record completed, one that is lost and filled in again from the
            // definitions would lower the completed count.
            for (const auto& c : set->challenges)
                c->completed = true;
            auto encoded = game::ProfileCodec::encodeObjectives(set).asObject();
            auto kept = Amf3Object::makeDynamic();
            for (const auto& name : place.kept)
                kept->set(name, *encoded->find(name));
            sets.push_back(Amf3Value(kept));
        }
        writeProfileValue(Amf3Value(storedProfile({{"lvl_1_objectives", sets[0]},
                                                   {"lvl_2_objectives", sets[1]},
                                                   {"lvl_3_objectives", sets[2]},
                                                   {"lvl_4_objectives", sets[3]}})));
        Application::startup();
        for (int level = 1; level <= 4; ++level) {
            const auto defined = Application::buildObjectives(level);
            const auto& loaded =
                *Application::objectivesMember("lvl_" + std::to_string(level) + "_objectives");
            ASSERT_EQ(loaded->challengeTotal(), defined->challengeTotal());
            EXPECT_EQ(loaded->completedCount(), defined->challengeTotal());
            for (int sub = 1; sub <= 5; ++sub) {
                // Checks the order of ids against the definitions, and then by pointer that the
                // list and the id lookup share their records.
                const auto& list = loaded->getLevelChallenges(sub);
                ASSERT_EQ(list.size(), defined->getLevelChallenges(sub).size());
                for (std::size_t i = 0; i < list.size(); ++i) {
                    EXPECT_EQ(list[i]->id, defined->getLevelChallenges(sub)[i]->id);
                    EXPECT_EQ(list[i], loaded->getChallenge(list[i]->id));
                }
            }
        }
        EXPECT_TRUE(Application::getAllObjectivesComplete());
    }

    // Sets with no records at all are filled from the definitions, not counted as done.
    auto empty = Amf3Value(Amf3Object::makeDynamic());
    writeProfileValue(Amf3Value(storedProfile({{"lvl_1_objectives", empty},
                                               {"lvl_2_objectives", empty},
                                               {"lvl_3_objectives", empty},
                                               {"lvl_4_objectives", empty}})));
    Application::startup();
    EXPECT_FALSE(Application::getAllObjectivesComplete());
    EXPECT_EQ(Application::lvl_3_objectives->challengeTotal(),
              Application::buildObjectives(3)->challengeTotal());
    EXPECT_EQ(Application::getAllObjectiveCompleteCount(), 0);
}

TEST_F(ApplicationLoadTest, StaleStoreTemporariesAreRemovedAtStartUp) {
    // Leftovers of both stores, the key-value file and the profile, named as a write that was cut
    // short would leave them.
    for (const char* name : {"zv_player_data.kvs.tmp-4242-1", "playerdata.bin.tmp-4242-2"})
        std::ofstream(dir.path() / name) << "cut short";
    // Shares the store's name but not the .tmp- part, so the clean-up has to match more than the
    // beginning of a name.
    std::ofstream(dir.path() / "zv_player_data.kvs.keep") << "not ours";
    Application::startup();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "zv_player_data.kvs.tmp-4242-1"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "playerdata.bin.tmp-4242-2"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "zv_player_data.kvs.keep"));
}

// Counts at and past the ends of their ranges read as the nearest end: a wallet past the
// int limit as the limit, a negative one as 0, a reward as at most the largest defined one.
TEST_F(ApplicationLoadTest, CountsAndRewardsReadWithinTheirRanges) {
    for (const auto& row : limits::all()) {
        SCOPED_TRACE(row.name);
        Application::startup();
        finishWrites();
        // The row's extreme values are written only after a normal launch has finished its own
        // writes, so that those cannot replace this file.
        writeProfileValue(Amf3Value(limits::storedProfile(row)));
        Application::startup();
        for (const auto& name : limits::countNames())
            EXPECT_EQ(Application::getNumber(name), row.countRead) << name;
        for (int level = 1; level <= 4; ++level) {
            const auto& set =
                *Application::objectivesMember("lvl_" + std::to_string(level) + "_objectives");
            // Values out of range must not cost any records; each set still has all 27.
            ASSERT_EQ(set->challengeTotal(), 27);
            for (const auto& record : set->challenges) {
                EXPECT_EQ(record->reward, row.rewardRead) << record->id;
                EXPECT_EQ(record->awardedCoins, row.awardedRead) << record->id;
            }
        }
        // Counts out of range are corrected quietly. The profile must not be taken for a damaged
        // file, in any row.
        EXPECT_EQ(std::count(events.begin(), events.end(), "exception"), 0);
    }
}

// A profile path that is no regular file (a folder, a pipe no one writes to) is left as it
// is: the launch neither blocks on it nor writes over it, and says so once.
TEST_F(ApplicationLoadTest, AProfileThatIsNoRegularFileIsLeftUnreadAndToldOnce) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"pipe", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0644); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the folder or pipe of the round before; remove_all() also accepts a path
        // where nothing exists.
        std::filesystem::remove_all(profilePath());
        c.make(profilePath());
        // Noted before the launch and compared at the end, to show that the folder or pipe was not
        // replaced with a file.
        const auto kind = std::filesystem::status(profilePath()).type();
        // In a child with an alarm: a launch stuck on the pipe fails instead of hanging. An
        // earlier launch's store may hold a writer whose thread the child would not have.
        Application::setEnvironment({});
        Application::startup();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // Checks made in the child would not reach the parent's test result, so the child reports
        // through its exit code: 0 only if the profile was marked as left unread and exactly one
        // exception was broadcast.
        if (child == 0) {
            ::alarm(10);
            Application::setEnvironment({dir.path(), &timers, writer, space});
            events.clear();
            Application::startup();
            const bool told = std::count(events.begin(), events.end(), "exception") == 1;
            // Changes a value and then saves in both ways the app has, at once and before exit,
            // since neither may write over the path.
            Application::total_coins = 5;
            Application::saveAll(true);
            Application::saveBeforeExit();
            ::_exit(Application::isProfileLeftUnread && told ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // If the alarm ends a stuck launch, the child dies by a signal and WIFEXITED is false, so
        // a hang fails here just as a wrong exit code does.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(std::filesystem::status(profilePath()).type(), kind);
        // No temporary file and no copy set aside may appear next to the path either.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with("playerdata.bin."))
                << entry.path();
    }
}
