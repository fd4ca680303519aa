#pragma once

#include "data/ObjectPool.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace game {

class Coin;
class CoinParticle;
class SmokeParticle;
class SlideParticle;
class TokenStarParticle;

// The coins and particles of a play, kept for reuse across plays. The play tells
// the pool how its objects are made (they take their pictures from the running
// game's tables) before the first take; the pool is filled then, at its first use.
class GameObjectPool {
public:
    static constexpr std::size_t COIN_COUNT = 60;
    static constexpr std::size_t COIN_PARTICLE_COUNT = 40;
    static constexpr std::size_t SMOKE_PARTICLE_COUNT = 10;
    static constexpr std::size_t SLIDE_PARTICLE_COUNT = 10;
    static constexpr std::size_t TOKEN_STAR_PARTICLE_COUNT = 10;

    struct Factories {
        std::function<std::shared_ptr<Coin>()> coin;
        std::function<std::shared_ptr<CoinParticle>()> coinParticle;
        std::function<std::shared_ptr<SmokeParticle>()> smokeParticle;
        std::function<std::shared_ptr<SlideParticle>()> slideParticle;
        std::function<std::shared_ptr<TokenStarParticle>()> tokenStarParticle;
    };

    // Takes effect for a pool made afterwards (the first use, or after reset).
    static void setFactories(Factories factories);
    static GameObjectPool& instance();
    // Drops the pool (tests; the objects go with their last owner).
    static void reset();

    std::shared_ptr<Coin> getCoin() { return coins_.get(); }
    void putCoin(std::shared_ptr<Coin> coin) { coins_.put(std::move(coin)); }
    std::shared_ptr<CoinParticle> getCoinParticle() { return coinParticles_.get(); }
    void putCoinParticle(std::shared_ptr<CoinParticle> p) { coinParticles_.put(std::move(p)); }
    std::shared_ptr<SmokeParticle> getSmokeParticle() { return smokeParticles_.get(); }
    void putSmokeParticle(std::shared_ptr<SmokeParticle> p) { smokeParticles_.put(std::move(p)); }
    std::shared_ptr<SlideParticle> getSlideParticle() { return slideParticles_.get(); }
    void putSlideParticle(std::shared_ptr<SlideParticle> p) { slideParticles_.put(std::move(p)); }
    std::shared_ptr<TokenStarParticle> getTokenStarParticle() { return tokenStars_.get(); }
    void putTokenStarParticle(std::shared_ptr<TokenStarParticle> p) {
        tokenStars_.put(std::move(p));
    }

    const ObjectPool<Coin>& coins() const { return coins_; }

private:
    explicit GameObjectPool(const Factories& factories);

    ObjectPool<Coin> coins_;
    ObjectPool<CoinParticle> coinParticles_;
    ObjectPool<SmokeParticle> smokeParticles_;
    ObjectPool<SlideParticle> slideParticles_;
    ObjectPool<TokenStarParticle> tokenStars_;
};

} // namespace game
