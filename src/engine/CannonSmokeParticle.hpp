#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace platform {
class Clock;
}

namespace game {

// One puff of the cannon's smoke: drifts, shrinks and fades until it is gone.
class CannonSmokeParticle : public platform::Image, public platform::Animatable {
public:
    explicit CannonSmokeParticle(std::shared_ptr<platform::Texture> texture);

    void advanceTime(double seconds) override;

    double velocityX = 0;
    double velocityY = 0;
    std::weak_ptr<platform::Clock> clock;
};

} // namespace game
