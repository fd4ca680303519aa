#pragma once

namespace platform {

enum class TouchPhase { Began, Moved, Ended };

// One finger's change, in design-stage units. The mouse is finger 0; real fingers get
// the smallest free id from 1 up while they touch.
struct TouchInput {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    double x = 0;
    double y = 0;
};

} // namespace platform
