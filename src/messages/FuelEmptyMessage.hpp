#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "messages/FuelWarningMessage.hpp"

namespace game {

// "Fuel Empty", bouncing at each tap on an empty tank, until the pet dies, gets fuel or
// a boost, or leaves the play.
class FuelEmptyMessage : public FuelWarningMessage {
public:
    FuelEmptyMessage();

    // From scale 1.3 back to 1, starting over when a bounce still runs.
    void playBounce();
    void advanceTime(double seconds) override;
    void dispose() override;
    bool getIsBouncing() const { return isBouncing_; }

    MotionPtr bounceMotion;

private:
    bool isBouncing_ = false;
};

} // namespace game
