#pragma once

#include "engine/Player.hpp"

namespace game {

// The pet of the word "cat".
class CatPlayer : public Player {
public:
    CatPlayer();
};

} // namespace game
