/*
 * Takes the shared pool of game objects through its first fill, a shortage and a return, counting
 * what each factory makes. The factories must be in place before instance(), because that call
 * fills the pool. The pool is static and the factories hold references to local counters, so the
 * test ends by resetting both.
 */
#include "data/GameObjectPool.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

// Distinct handles of a kind the pool only stores and compares.
template <typename T> std::shared_ptr<T> handle(int& made) {
    ++made;
    auto owner = std::make_shared<int>(made);
    // The handle shares ownership of the int but points at it as a T, so it must never be
    // dereferenced.
    return {owner, reinterpret_cast<T*>(owner.get())};
}

TEST(GameObjectPoolTest, FillsEveryKindAtFirstUseAndReusesWhatComesBack) {
    int coins = 0, sparks = 0, smoke = 0, slides = 0, stars = 0;
    GameObjectPool::setFactories({[&] { return handle<Coin>(coins); },
                                  [&] { return handle<CoinParticle>(sparks); },
                                  [&] { return handle<SmokeParticle>(smoke); },
                                  [&] { return handle<SlideParticle>(slides); },
                                  [&] { return handle<TokenStarParticle>(stars); }});
    GameObjectPool::reset();
    EXPECT_EQ(coins, 0);
    auto& pool = GameObjectPool::instance();
    EXPECT_EQ(coins, 60);
    EXPECT_EQ(sparks, 40);
    EXPECT_EQ(smoke + slides + stars, 30);

    std::vector<std::shared_ptr<Coin>> taken;
    for (int i = 0; i < 60; ++i) {
        taken.push_back(pool.getCoin());
    }
    EXPECT_EQ(coins, 60);
    // All 60 coins are out, so this one has to come from the factory.
    auto sixtyFirst = pool.getCoin();
    EXPECT_EQ(coins, 61);
    pool.putCoin(sixtyFirst);
    EXPECT_EQ(pool.getCoin(), sixtyFirst);
    EXPECT_EQ(coins, 61);

    auto particle = pool.getSmokeParticle();
    pool.putSmokeParticle(particle);
    EXPECT_EQ(pool.getSmokeParticle(), particle);
    GameObjectPool::reset();
    GameObjectPool::setFactories({});
}

} // namespace
} // namespace game
