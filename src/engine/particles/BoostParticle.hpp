#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"

namespace game {

// A speed streak of a boost overlay; wraps round to the right edge when it leaves.
class BoostParticle : public platform::Image, public platform::Animatable {
public:
    BoostParticle();
    void onStart();
    void advanceTime(double seconds) override;

    double speedX = 0;
};

} // namespace game
