/*
 * Exercises ObjectiveProgressData through small sets built in each test: records go in by level,
 * are marked complete by id, and are read back as lists, lookups and totals. The record helper
 * gives them the same text, amount and reward, so only the id tells them apart.
 */
#include "engine/data/ObjectiveProgressData.hpp"

#include <gtest/gtest.h>

using namespace game;

namespace {

std::shared_ptr<ObjectiveChallengeData> record(const std::string& id) {
    return std::make_shared<ObjectiveChallengeData>(id, "text", 10, "coins", 5);
}

} // namespace

TEST(ObjectiveProgressData, AddingTheSameRecordTwiceKeepsOneEntry) {
    ObjectiveProgressData set;
    auto a = record("1_0");
    set.addChallenge(1, a);
    set.addChallenge(1, a);
    set.addChallenge(9, record("9_0")); // no such sub-level
    EXPECT_EQ(set.challengeTotal(), 1);
    EXPECT_EQ(set.getLevelChallenges(1).size(), 1u);
    EXPECT_EQ(set.challengesDictionary.size(), 1u);
    EXPECT_EQ(set.getChallenge("1_0"), a);
    EXPECT_EQ(set.getChallenge("nope"), nullptr);
}

TEST(ObjectiveProgressData, LevelResultsCountCompletedRecords) {
    ObjectiveProgressData set;
    for (int i = 0; i < 6; ++i)
        set.addChallenge(2, record("2_" + std::to_string(i)));
    set.setChallengeComplete("2_0");
    set.setChallengeComplete("2_4");
    auto partial = set.getLevelResults(2);
    EXPECT_EQ(partial.count, 2);
    EXPECT_EQ(partial.total, 6);
    EXPECT_FALSE(partial.completed);
    EXPECT_TRUE(set.isChallengeComplete("2_4"));
    EXPECT_TRUE(set.getLevelChallenges(2)[4]->completed);
    EXPECT_EQ(set.completedCount(), 2);
    // "2_0" and "2_4" are already complete here, so the loop also marks a record a second time.
    for (const auto& c : set.getLevelChallenges(2))
        set.setChallengeComplete(c->id);
    EXPECT_TRUE(set.getLevelResults(2).completed);
    EXPECT_TRUE(set.allCompleted());
    // A set with no records counts as fully completed.
    EXPECT_TRUE(ObjectiveProgressData().allCompleted());
}

TEST(ObjectiveProgressData, ClearEmptiesListsHeldElsewhere) {
    ObjectiveProgressData set;
    set.addChallenge(3, record("3_0"));
    // Holding a reference across clear() pins down that the list is emptied in place, so code that
    // kept it sees no stale records.
    auto& held = set.getLevelChallenges(3);
    set.clear();
    EXPECT_TRUE(held.empty());
    EXPECT_TRUE(set.challenges.empty());
    EXPECT_EQ(set.getChallenge("3_0"), nullptr);
}
