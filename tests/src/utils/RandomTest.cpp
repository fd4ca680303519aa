/*
 * Pins down how raw draws between 0 and 1 become integers, signs and decisions. Exact cases feed
 * chosen draws through pin(), and the last two tests use the seeded generator for repeatability
 * and spread.
 */
#include "utils/Random.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace game {
namespace {

class RandomTest : public ::testing::Test {
protected:
    // The generator is one shared instance, so a pinned source would otherwise carry over into
    // later tests.
    void TearDown() override { Random::instance().setSource({}); }
    // Draws come from the given list, in order.
    void pin(std::deque<double> draws) {
        // Held by shared pointer so that copies of the source function use up the same list. A
        // test must pin at least as many draws as it takes, since front() needs a non-empty deque.
        auto shared = std::make_shared<std::deque<double>>(std::move(draws));
        Random::instance().setSource([shared] {
            double r = shared->front();
            shared->pop_front();
            return r;
        });
    }
    Random& random = Random::instance();
};

TEST_F(RandomTest, IntRangeRoundsHalvesUp) {
    struct Case {
        int lo, hi;
        double r;
        int expected;
    };
    // The value is lo + r * (hi - lo), rounded: 1..4 with 0.1667 gives 1.5001 and so 2. Reversed
    // bounds work as well: 4..1 with 0.5 gives 2.5 and so 3.
    const Case cases[] = {
        {1, 4, 0.0, 1},    {1, 4, 0.1666, 1},     {1, 4, 0.1667, 2}, {1, 4, 0.8334, 4},
        {1, 4, 0.9999, 4}, {5, 5, 0.7, 5},        {0, 1, 0.49, 0},   {0, 1, 0.5, 1},
        {4, 1, 0.5, 3},    {100, 150, 0.99, 150},
    };
    for (const Case& c : cases) {
        pin({c.r});
        EXPECT_EQ(random.getIntRange(c.lo, c.hi), c.expected)
            << c.lo << ".." << c.hi << " r=" << c.r;
    }
}

TEST_F(RandomTest, SignAndDecisionDraws) {
    pin({0.49, 0.5, 0.5, 0.51});
    EXPECT_EQ(random.getDirection(), 1);
    EXPECT_EQ(random.getDirection(), -1);
    EXPECT_FALSE(random.getDecision());
    EXPECT_TRUE(random.getDecision());

    pin({0.7, 0.5});
    // The sign is drawn first: 0.7 gives -1, then 0.5 gives 0.3. In the other order the size would
    // be 0.34.
    EXPECT_DOUBLE_EQ(random.getNumberRangeDirection(0.2, 0.4), -0.3);
    pin({0.25, 0.5, 0.5});
    EXPECT_DOUBLE_EQ(random.getNumberRange(2, -2), 1.0);
    EXPECT_DOUBLE_EQ(random.getNumberTo(8), 4.0);
    EXPECT_EQ(random.getIntTo(3), 2);
}

TEST_F(RandomTest, TheSameSeedGivesTheSameDraws) {
    random.seed(42);
    std::vector<double> first;
    for (int i = 0; i < 5; ++i) {
        first.push_back(random.getNumber());
    }
    random.seed(42);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(random.getNumber(), first[static_cast<std::size_t>(i)]);
    }
}

TEST_F(RandomTest, SeededDrawsStayInRangeAndSpreadAsRounded) {
    random.seed(7);
    std::map<int, int> counts;
    for (int i = 0; i < 60000; ++i) {
        double r = random.getNumber();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        counts[random.getIntRange(1, 4)]++;
    }
    EXPECT_EQ(counts.size(), 4u);
    // The end values are half as likely as the inner ones.
    EXPECT_NEAR(counts[1] / 60000.0, 1.0 / 6, 0.01);
    // 1 + 3r rounds to 2 from 1.5 up to 2.5, a third of the range, but to 1 only below 1.5, a
    // sixth.
    EXPECT_NEAR(counts[2] / 60000.0, 1.0 / 3, 0.01);
    EXPECT_NEAR(counts[4] / 60000.0, 1.0 / 6, 0.01);
}

} // namespace
} // namespace game
