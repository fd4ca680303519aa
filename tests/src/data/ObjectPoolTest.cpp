/*
 * Checks a pool that makes a given number of objects up front, makes another when it runs empty
 * and hands returned ones out again. The factory's counter shows when an object is made, and
 * addresses show which one came back.
 */
#include "data/ObjectPool.hpp"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

struct Coin {
    int serial;
};

ObjectPool<Coin> coinPool(int& made) {
    return ObjectPool<Coin>(60, [&made] { return std::make_shared<Coin>(Coin{made++}); });
}

TEST(ObjectPoolTest, HandsOutThePremadeObjectsThenMakesNewOnesAndReusesReturnedOnes) {
    int made = 0;
    auto pool = coinPool(made);
    EXPECT_EQ(made, 60);
    std::set<Coin*> handed;
    for (int i = 0; i < 60; ++i) {
        // All 60 exist before the first get, so their addresses differ although each handle is
        // dropped at once.
        handed.insert(pool.get().get());
    }
    EXPECT_EQ(handed.size(), 60u);
    EXPECT_EQ(made, 60);

    auto extra = pool.get();
    EXPECT_EQ(made, 61);
    EXPECT_EQ(pool.madeOnDemand(), 1u);
    Coin* extraAddress = extra.get();
    pool.put(std::move(extra));
    EXPECT_EQ(pool.get().get(), extraAddress);
    EXPECT_EQ(made, 61);
}

TEST(ObjectPoolTest, GivingBackTwiceDoesNotHandTheObjectToTwoTakers) {
    int made = 0;
    ObjectPool<Coin> pool(0, [&made] { return std::make_shared<Coin>(Coin{made++}); });
    auto coin = pool.get();
    pool.put(coin);
    pool.put(coin);
    pool.put(nullptr);
    EXPECT_EQ(pool.available(), 1u);
    auto a = pool.get();
    // The pool is empty again after a, so b is newly made.
    auto b = pool.get();
    EXPECT_NE(a, b);
}

} // namespace
} // namespace game
