#pragma once

#include "animation/easing/ElasticEaseIn.hpp"
#include "animation/easing/ElasticEaseInOut.hpp"
#include "animation/easing/ElasticEaseOut.hpp"

namespace game {

// The shared instances of the elastic curves; they hold no state.
struct Elastic {
    static const ElasticEaseIn easeIn;
    static const ElasticEaseOut easeOut;
    static const ElasticEaseInOut easeInOut;
};

} // namespace game
