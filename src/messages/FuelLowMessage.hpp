#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "messages/FuelWarningMessage.hpp"

namespace game {

// "Fuel Low", pulsing over the low-fuel loop until the pet dies, gains fuel, runs dry or
// leaves the play. Disposing it silences the loop, however the play ends.
class FuelLowMessage : public FuelWarningMessage {
public:
    FuelLowMessage();

    void advanceTime(double seconds) override;
    void dispose() override;

    MotionPtr scaleMotion;

private:
    static void stopLoop();
};

} // namespace game
