#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"

namespace game {

// Rays behind an awarded pet, turning a fixed step per frame of the app's clock while on
// the stage. Build it with std::make_shared.
class AwardedPetRays : public platform::Image, public platform::Animatable {
public:
    static constexpr double TURN_PER_FRAME = 0.015;

    AwardedPetRays();
    void advanceTime(double seconds) override;
    void dispose() override;
};

} // namespace game
