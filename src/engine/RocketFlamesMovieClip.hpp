#pragma once

#include "platform/display/MovieClip.hpp"

namespace game {

// The jetpack flames of the take-off pose: the play's "rocketFlames" frames, looping.
class RocketFlamesMovieClip : public platform::MovieClip {
public:
    static constexpr double FPS = 30;

    RocketFlamesMovieClip();
};

} // namespace game
