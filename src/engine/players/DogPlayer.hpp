#pragma once

#include "engine/Player.hpp"

namespace game {

// The pet of the word "dog".
class DogPlayer : public Player {
public:
    DogPlayer();
};

} // namespace game
