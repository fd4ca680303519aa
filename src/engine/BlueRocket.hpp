#pragma once

#include "engine/Rocket.hpp"

namespace game {

// The fast enemy rocket of the later planets: 10.5 units a step, a denser trail, a blue mark.
class BlueRocket : public Rocket {
public:
    BlueRocket();
};

} // namespace game
