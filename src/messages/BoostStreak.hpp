#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"

namespace game {

// One speed streak of a boost overlay: it rushes left and, once off the left edge, comes
// back at the right with a new speed, size and opacity.
class BoostStreak : public platform::Image, public platform::Animatable {
public:
    BoostStreak();

    void onStart();
    void advanceTime(double seconds) override;

    double speed = 0;
};

} // namespace game
