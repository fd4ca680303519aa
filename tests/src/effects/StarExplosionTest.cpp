/*
 * Steps bursts of star particles on a clock and checks that scale and alpha never go below zero
 * and that a burst leaves its parent and the clock once its stars are gone. The random generator
 * is one shared instance, so SetUp seeds it and TearDown clears the fixed source that some tests
 * put in.
 */
#include "effects/StarExplosion.hpp"
#include "effects/ExplosionStarParticle.hpp"
#include "utils/Random.hpp"

#include <gtest/gtest.h>

namespace {

class StarExplosionTest : public ::testing::Test {
protected:
    void SetUp() override { game::Random::instance().seed(3); }
    void TearDown() override { game::Random::instance().setSource({}); }

    std::shared_ptr<platform::Clock> clock = std::make_shared<platform::Clock>();
    std::shared_ptr<platform::DisplayObjectContainer> host =
        std::make_shared<platform::DisplayObjectContainer>();
};

TEST_F(StarExplosionTest, BurstOfNoStarsRemovesItselfOnItsFirstStep) {
    auto burst = std::make_shared<game::StarExplosion>(clock, 1, 1.8, 1, 0.5, 0);
    host->addChild(burst);
    EXPECT_TRUE(clock->contains(burst.get()));
    clock->advanceTime(1.0 / 60);
    EXPECT_EQ(burst->parent(), nullptr);
    EXPECT_FALSE(clock->contains(burst.get()));
}

TEST_F(StarExplosionTest, StarsEndAndTheBurstGoesWithTheLast) {
    auto burst = std::make_shared<game::StarExplosion>(clock, 1, 1.8, 1, 0.5, 30);
    host->addChild(burst);
    EXPECT_EQ(burst->numChildren(), 30);
    int stepsTaken = 0;
    // The limit of 200 keeps a burst that never ends from hanging the test; the check below wants
    // it gone within 150 steps, or 2.5 seconds.
    while (burst->parent() && stepsTaken < 200) {
        clock->advanceTime(1.0 / 60);
        ++stepsTaken;
        for (const auto& star : burst->particles()) {
            EXPECT_GE(star->scaleX(), 0);
            EXPECT_GE(star->alpha(), 0);
        }
    }
    EXPECT_EQ(burst->parent(), nullptr);
    EXPECT_LE(stepsTaken, 150);
}

TEST_F(StarExplosionTest, VerticalFactorHalvesSpeedAndOffset) {
    // A constant source gives both bursts the same draws, so they differ only in the vertical
    // factor, 0.5 against 1.
    game::Random::instance().setSource([] { return 0.3; });
    auto flat = std::make_shared<game::StarExplosion>(clock, 1, 1.8, 1, 0.5, 1);
    auto round = std::make_shared<game::StarExplosion>(clock, 1, 1.8, 1, 1, 1);
    EXPECT_DOUBLE_EQ(flat->particles()[0]->velocityY * 2, round->particles()[0]->velocityY);
    EXPECT_DOUBLE_EQ(flat->particles()[0]->y() * 2, round->particles()[0]->y());
}

TEST_F(StarExplosionTest, AWaitingStarStaysHiddenAndStillLosesLife) {
    // With this draw the single star begins in its waiting state, which the test needs.
    game::Random::instance().setSource([] { return 0.5; });
    auto burst = std::make_shared<game::StarExplosion>(clock, 1, 1.8, 1, 1, 1);
    auto star = burst->particles()[0];
    EXPECT_FALSE(star->visible());
    const int life = star->lifeTime;
    const double x = star->x();
    host->addChild(burst);
    clock->advanceTime(0.01);
    // Life is counted in steps and not in seconds, so even a step of 0.01 seconds costs one, while
    // the waiting star stays in place.
    EXPECT_EQ(star->lifeTime, life - 1);
    EXPECT_EQ(star->x(), x);
    EXPECT_FALSE(star->visible());
}

} // namespace
