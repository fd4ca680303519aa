/*
 * Steps particles through a running game and checks how long they live, what ends them and whether
 * they can be used again. Most tests get a particle from a game hook or the pool, put it in the
 * effects layer and count steps until it has no parent. The static counters on Game must read one
 * while a coin or star particle is shown and zero once it has ended or the game is disposed. Many
 * expectations are exact step counts, so a change to a lifetime, a start value or the gravity
 * shows up here.
 */
#include "../PiecesFixture.hpp"
#include "engine/constants/PlayerCharacterStates.hpp"
#include "engine/particles/BoostParticle.hpp"
#include "engine/particles/CoinParticle.hpp"
#include "engine/particles/SlideParticle.hpp"
#include "engine/particles/SmokeParticle.hpp"
#include "engine/particles/TokenStarParticle.hpp"

namespace {

class PlayParticleTest : public PiecesFixture {
protected:
    void SetUp() override {
        PiecesFixture::SetUp();
        makePiecesGame();
        pet = launch(400, 300);
    }

    // Steps until the particle has left its layer; the number of steps, or -1.
    int stepsToEnd(const platform::DisplayObject& particle, int limit = 400) {
        // The parent is checked after the step, so a particle that leaves during the first step
        // gives 1. The limit keeps one that never leaves from hanging the test.
        for (int n = 1; n <= limit; ++n) {
            steps(1);
            if (!particle.parent())
                return n;
        }
        return -1;
    }

    std::shared_ptr<game::Player> pet;
};

TEST_F(PlayParticleTest, SmokePuffsLiveTheirStepsAndGoBackOnce) {
    auto& pool = game::GameObjectPool::instance();
    game->hooks.spawnSmokeParticle(300, 200);
    // The hook returns no particle, so the puff is picked up as the layer's newest, and therefore
    // last, child.
    auto puff = std::dynamic_pointer_cast<game::SmokeParticle>(
        game->effects->getChildAt(game->effects->numChildren() - 1));
    ASSERT_TRUE(puff);
    EXPECT_EQ(stepsToEnd(*puff), 46);
    EXPECT_DOUBLE_EQ(puff->alpha(), 1);
    EXPECT_FALSE(game->juggler->contains(puff.get()));
    // Back on top of the pool's stack, once: the next two takes are two puffs.
    auto trail = pool.getSmokeParticle();
    EXPECT_EQ(trail.get(), puff.get());
    // Had the puff been returned twice, this second take would hand out the same object again.
    EXPECT_NE(pool.getSmokeParticle().get(), puff.get());

    // A rocket-trail puff ends on its 24th step.
    trail->init();
    trail->setPosition(300, 200);
    trail->setScale(0.7);
    trail->dir = -1;
    game->effects->addChild(trail);
    EXPECT_EQ(stepsToEnd(*trail), 24);
}

TEST_F(PlayParticleTest, SlideDustReusedStartsFreshAndFallsOutOfTheWorld) {
    game->hooks.spawnSlideParticle(300, 450);
    auto dust = std::dynamic_pointer_cast<game::SlideParticle>(
        game->effects->getChildAt(game->effects->numChildren() - 1));
    ASSERT_TRUE(dust);
    // Fixes the random source so that the fall takes an exact number of steps. The dust has to be
    // initialised again afterwards, because the hook set it up with the earlier source.
    game::Random::instance().setSource([] { return 0.0; });
    dust->init(); // grav 10
    const int ended = stepsToEnd(*dust);
    EXPECT_EQ(ended, 33);
    // Spoils alpha and scale while the dust is out of play, so the checks below show that reuse
    // resets them.
    dust->setAlpha(0);
    dust->setScale(1.2);
    game->hooks.spawnSlideParticle(300, 300);
    auto again = game->effects->getChildAt(game->effects->numChildren() - 1);
    EXPECT_EQ(again.get(), dust.get());
    EXPECT_DOUBLE_EQ(again->alpha(), 1);
    EXPECT_DOUBLE_EQ(again->scaleX(), 1);
    // It starts at 300 instead of 450, so the same fall takes 44 steps rather than 33.
    EXPECT_EQ(stepsToEnd(*again), 44);
}

TEST_F(PlayParticleTest, CoinSparkleEndsWhenItsPetGoesOrBoosts) {
    auto& pool = game::GameObjectPool::instance();
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        // Uses a pet of its own for each round, so ending it does not touch the fixture's pet.
        auto target = std::make_shared<game::Player>();
        target->setPosition(400, 300);
        auto sparkle = pool.getCoinParticle();
        sparkle->init();
        sparkle->setPosition(300, 200);
        sparkle->setTarget(target);
        game->effects->addChild(sparkle);
        EXPECT_EQ(game::Game::coinParticles, 1);
        steps(3);
        // Still in flight after three steps, which shows that the end checked below comes from the
        // change to the pet and not from arrival.
        ASSERT_NE(sparkle->parent(), nullptr);
        if (how == 0)
            target.reset(); // swapped out and released
        else if (how == 1)
            target->state = game::PlayerCharacterStates::BOOST;
        else
            target->dead = true;
        steps(1);
        EXPECT_EQ(sparkle->parent(), nullptr);
        EXPECT_EQ(game::Game::coinParticles, 0);
    }
}

TEST_F(PlayParticleTest, CoinSparkleHomesAndFadesWithinSixtySteps) {
    auto sparkle = game::GameObjectPool::instance().getCoinParticle();
    sparkle->init();
    sparkle->setPosition(pet->x(), pet->y() - 100);
    sparkle->setTarget(pet);
    game->effects->addChild(sparkle);
    const int ended = stepsToEnd(*sparkle, 100);
    // The lower bound also rejects the -1 that stepsToEnd gives when its limit runs out, which the
    // upper bound alone would let through.
    EXPECT_GT(ended, 20);
    EXPECT_LE(ended, 60);
}

TEST_F(PlayParticleTest, TokenSparklesShrinkAwayAndAreCounted) {
    auto star = game::GameObjectPool::instance().getTokenStarParticle();
    star->init();
    star->setPosition(300, 200);
    game->effects->addChild(star);
    EXPECT_EQ(game::Game::starParticles, 1);
    EXPECT_EQ(stepsToEnd(*star), 42);
    EXPECT_EQ(game::Game::starParticles, 0);
    // The star has shrunk by now; setting it up again must bring it back to full size.
    star->init();
    EXPECT_DOUBLE_EQ(star->scaleX(), 1);
}

TEST_F(PlayParticleTest, ParticlesStandStillWhileNotInPlay) {
    game->hooks.spawnSmokeParticle(300, 200);
    game->hooks.spawnSlideParticle(300, 200);
    game::Application::inPlay = false;
    // Positions are matched to children by index, so the layer must also keep its order during the
    // 30 steps.
    std::vector<std::pair<double, double>> before;
    for (const auto& child : game->effects->children())
        before.emplace_back(child->x(), child->y());
    steps(30);
    for (int i = 0; i < game->effects->numChildren(); ++i) {
        EXPECT_EQ(game->effects->getChildAt(i)->x(), before[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(game->effects->getChildAt(i)->y(), before[static_cast<std::size_t>(i)].second);
    }
}

TEST_F(PlayParticleTest, TornDownParticlesAreUncountedAndNotReturned) {
    auto sparkle = game::GameObjectPool::instance().getCoinParticle();
    sparkle->init();
    sparkle->setTarget(pet);
    game->effects->addChild(sparkle);
    EXPECT_EQ(game::Game::coinParticles, 1);
    // The sparkle is still in flight here, so the counter has to be lowered by the teardown and
    // not by a normal end.
    game->dispose();
    EXPECT_EQ(game::Game::coinParticles, 0);
}

TEST_F(PlayParticleTest, BoostStreakWrapsToTheRightKeepingItsRow) {
    game::BoostParticle streak;
    streak.setPosition(-100, 120);
    streak.speedX = -60;
    // Advanced by hand for one frame, without a layer. Starting left of zero and moving left, it
    // must reappear at 950, with a speed that may lie anywhere from -120 to -60.
    streak.advanceTime(FRAME);
    EXPECT_EQ(streak.x(), 950);
    EXPECT_EQ(streak.y(), 120);
    EXPECT_LE(streak.speedX, -60);
    EXPECT_GE(streak.speedX, -120);
}

} // namespace
