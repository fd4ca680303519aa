#pragma once

#include "engine/PickupToken.hpp"

namespace game {

// A paw token that swings up and down through the world trailing sparkles; hidden until
// it is about to come into view.
class PawToken : public PickupToken {
public:
    PawToken();
    void advanceTime(double seconds) override;

    int ySpd = 3;
    double contentWidth = 0;
    double contentHeight = 0;
    int frameCount = 0;

protected:
    std::shared_ptr<GroupMotion> makeExitMotion() override;

private:
    void sparkle();
};

} // namespace game
