/*
 * Keeps the game's one pool of coins and particles, together with the factories that fill it. Both
 * live in function-local statics: setFactories stores the factories, the first instance() call
 * copies them into a new pool and fills its five stacks, and reset drops the pool but keeps the
 * factories for the next one.
 */
#include "data/GameObjectPool.hpp"

namespace game {
namespace {

GameObjectPool::Factories& factories() {
    static GameObjectPool::Factories current;
    return current;
}

std::unique_ptr<GameObjectPool>& pool() {
    static std::unique_ptr<GameObjectPool> current;
    return current;
}

// A missing factory makes empty objects, which a taker cannot mistake for real ones.
template <typename T>
std::function<std::shared_ptr<T>()> orEmpty(std::function<std::shared_ptr<T>()> f) {
    if (f) {
        return f;
    }
    // ObjectPool::put drops null, so such a stack starts empty and each take returns null.
    return [] { return std::shared_ptr<T>(); };
}

} // namespace

GameObjectPool::GameObjectPool(const Factories& f)
    : coins_(COIN_COUNT, orEmpty(f.coin)),
      coinParticles_(COIN_PARTICLE_COUNT, orEmpty(f.coinParticle)),
      smokeParticles_(SMOKE_PARTICLE_COUNT, orEmpty(f.smokeParticle)),
      slideParticles_(SLIDE_PARTICLE_COUNT, orEmpty(f.slideParticle)),
      tokenStars_(TOKEN_STAR_PARTICLE_COUNT, orEmpty(f.tokenStarParticle)) {}

void GameObjectPool::setFactories(Factories f) {
    factories() = std::move(f);
}

GameObjectPool& GameObjectPool::instance() {
    if (!pool()) {
        pool().reset(new GameObjectPool(factories()));
    }
    return *pool();
}

void GameObjectPool::reset() {
    pool().reset();
}

} // namespace game
