#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"

#include <memory>

namespace game {

// The fire behind a boosting pet: a front blaze and a tail stretched far to the left,
// both looping on the game's clock once started.
class PlayerBoostFire : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    static constexpr double FPS = 30;
    static constexpr double TAIL_STRETCH = -8;

    PlayerBoostFire();

    void start();
    void stop();
    void advanceTime(double seconds) override;
    void dispose() override;

    std::shared_ptr<platform::MovieClip> front;
    std::shared_ptr<platform::MovieClip> tail;
};

} // namespace game
