#pragma once

#include "engine/PickupToken.hpp"

namespace game {

// Starts a small boost of the pet that takes it.
class BoostToken : public PickupToken {
public:
    static constexpr int BOOST_FRAMES = 100;
    BoostToken();
    void advanceTime(double seconds) override;

protected:
    std::shared_ptr<GroupMotion> makeExitMotion() override;
};

} // namespace game
