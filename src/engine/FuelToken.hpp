#pragma once

#include "engine/PickupToken.hpp"

namespace game {

// Refills a quarter of the tank of the pet that takes it.
class FuelToken : public PickupToken {
public:
    FuelToken();
    void advanceTime(double seconds) override;

protected:
    std::shared_ptr<GroupMotion> makeExitMotion() override;
};

} // namespace game
