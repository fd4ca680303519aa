#pragma once

#include "animation/easing/LinearEaseNone.hpp"

namespace game {

// The shared instances of the linear curves; they hold no state.
struct Linear {
    static const LinearEaseNone none;
};

} // namespace game
