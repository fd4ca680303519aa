#pragma once

#include "engine/Player.hpp"

namespace game {

// The pet of the word "bunny".
class BunnyPlayer : public Player {
public:
    BunnyPlayer();
};

} // namespace game
