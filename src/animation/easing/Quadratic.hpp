#pragma once

#include "animation/easing/QuadraticEaseIn.hpp"
#include "animation/easing/QuadraticEaseInOut.hpp"
#include "animation/easing/QuadraticEaseOut.hpp"

namespace game {

// The shared instances of the quadratic curves; they hold no state.
struct Quadratic {
    static const QuadraticEaseIn easeIn;
    static const QuadraticEaseOut easeOut;
    static const QuadraticEaseInOut easeInOut;
};

} // namespace game
