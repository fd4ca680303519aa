#pragma once

#include "animation/easing/BackEaseIn.hpp"
#include "animation/easing/BackEaseInOut.hpp"
#include "animation/easing/BackEaseOut.hpp"

namespace game {

// The shared instances of the back curves; they hold no state.
struct Back {
    static const BackEaseIn easeIn;
    static const BackEaseOut easeOut;
    static const BackEaseInOut easeInOut;
};

} // namespace game
