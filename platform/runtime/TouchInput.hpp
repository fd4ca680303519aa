#pragma once

#include "platform/display/Touch.hpp" // TouchPhase

namespace platform {

// One finger's change, in design-stage units. The mouse is finger 0; real fingers get
// the smallest free id from 1 up while they touch. Phases are Began, Moved and Ended
// only; the stage works out which fingers are stationary.
struct TouchInput {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    double x = 0;
    double y = 0;
};

} // namespace platform
