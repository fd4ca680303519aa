#pragma once

#include "engine/particles/PlayParticle.hpp"

namespace game {

// A puff of the pet's rocket pack (dir 1, sinks) or of a rocket's trail (dir -1, rises).
class SmokeParticle : public PlayParticle {
public:
    static constexpr unsigned LIFE = 46;

    SmokeParticle();
    void init();
    void advanceTime(double seconds) override;

    int dir = 1;
    unsigned life = 0;
    int xOffset = 0;
    double rotationSpeed = 0;
    double contentWidth = 0;

protected:
    void giveBack() override;
};

} // namespace game
