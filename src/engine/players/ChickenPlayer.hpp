#pragma once

#include "engine/Player.hpp"

namespace game {

// The pet of the word "chicken".
class ChickenPlayer : public Player {
public:
    ChickenPlayer();
};

} // namespace game
