#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>

namespace game {

class SequenceMotion;

// The pulsing "NEW PLANET AVAILABLE" badge under a locked planet the player can now
// afford. It pulses one fixed step a frame while on the stage. Build it with create().
class NewPlanetMessage : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    static std::shared_ptr<NewPlanetMessage> create();
    NewPlanetMessage();

    void advanceTime(double time) override;
    void dispose() override;

    std::shared_ptr<SequenceMotion> pulse;
};

} // namespace game
