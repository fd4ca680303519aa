#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/ListenerToken.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class ExplosionStarParticle;

// A ring of stars that fly apart, spin, shrink and fade; the burst removes itself once
// its last star has gone. It steps on the clock it is given while it has a parent.
class StarExplosion : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    StarExplosion(std::shared_ptr<platform::Clock> clock, double minVelocity = 0.4,
                  double maxVelocity = 1.2, double scaleX = 1, double scaleY = 1,
                  int quantity = 20);
    void advanceTime(double passedTime) override;
    void remove(const ExplosionStarParticle* particle);
    void dispose() override;

    const std::vector<std::shared_ptr<ExplosionStarParticle>>& particles() const {
        return particles_;
    }

private:
    std::weak_ptr<platform::Clock> clock_;
    std::vector<std::shared_ptr<ExplosionStarParticle>> particles_;
    platform::ListenerToken addedListener_;
    platform::ListenerToken removedListener_;
};

} // namespace game
