#pragma once

#include "animation/easing/BounceEaseIn.hpp"
#include "animation/easing/BounceEaseInOut.hpp"
#include "animation/easing/BounceEaseOut.hpp"

namespace game {

// The shared instances of the bounce curves; they hold no state.
struct Bounce {
    static const BounceEaseIn easeIn;
    static const BounceEaseOut easeOut;
    static const BounceEaseInOut easeInOut;
};

} // namespace game
