#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

#include <memory>

namespace game {

class Scale2Motion;

// The sign ahead of a boosting pet: the metres won by the boost over the play's total,
// pulsing from 1.3 down to 1 about five times a second on the game's clock.
class PlayerBonusDisplayContainer : public platform::DisplayObjectContainer,
                                    public platform::Animatable {
public:
    static constexpr double START_SCALE = 1.3;
    static constexpr double PULSE_SECONDS = 0.2;

    PlayerBonusDisplayContainer();

    void start();
    void stop();
    // One fixed 1/60 s step of the pulse, whatever time passed.
    void advanceTime(double seconds) override;
    void dispose() override;

    std::shared_ptr<platform::TextField> bonusDistanceText;
    std::shared_ptr<platform::TextField> totalDistanceText;

private:
    std::shared_ptr<Scale2Motion> scaleMotion_;
};

} // namespace game
