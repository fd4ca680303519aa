#pragma once

#include "engine/Player.hpp"

namespace game {

// The pet of the word "croc".
class CrocPlayer : public Player {
public:
    CrocPlayer();
};

} // namespace game
