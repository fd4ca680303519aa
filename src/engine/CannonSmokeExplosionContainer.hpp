#pragma once

#include "engine/CannonSmokeParticle.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>
#include <vector>

namespace game {

// Twenty smoke puffs on a clock of their own, which the game clock steps while the
// burst is on the display tree.
class CannonSmokeExplosionContainer : public platform::DisplayObjectContainer,
                                      public platform::Animatable {
public:
    static constexpr int PUFFS = 20;

    CannonSmokeExplosionContainer();

    void advanceTime(double seconds) override;
    void dispose() override;

    std::shared_ptr<platform::Clock> smokeClock;
    std::vector<std::shared_ptr<CannonSmokeParticle>> puffs;

private:
    bool disposed_ = false;
};

} // namespace game
