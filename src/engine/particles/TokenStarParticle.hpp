#pragma once

#include "engine/particles/PlayParticle.hpp"

#include <memory>

namespace game {

class Scale2Motion;

// A sparkle trailed by a paw token: shrinks, spins and drifts left, then goes back.
class TokenStarParticle : public PlayParticle {
public:
    TokenStarParticle();
    void init();
    void advanceTime(double seconds) override;

    double contentWidth = 0;

protected:
    void giveBack() override;
    void onAdded() override;
    void onRemoved() override;

private:
    std::shared_ptr<Scale2Motion> animateOutMotion_;
};

} // namespace game
