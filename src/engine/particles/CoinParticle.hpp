#pragma once

#include "engine/particles/PlayParticle.hpp"

#include <memory>

namespace game {

class Player;

// A sparkle of a taken coin: flies out for 20 steps, then homes on its pet and fades.
class CoinParticle : public PlayParticle {
public:
    static constexpr int FREE_FLIGHT = 20;

    CoinParticle();
    void init();
    void advanceTime(double seconds) override;
    void setTarget(const std::shared_ptr<Player>& pet) { target = pet; }

    double xSpd = 0;
    double ySpd = 0;
    int timer = 0;
    // Weak: a pet swapped out and released ends the sparkle instead of being read.
    std::weak_ptr<Player> target;
    double contentWidth = 0;

protected:
    void giveBack() override;
    void onAdded() override;
    void onRemoved() override;
};

} // namespace game
