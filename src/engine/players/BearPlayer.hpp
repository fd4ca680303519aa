#pragma once

#include "engine/Player.hpp"

namespace game {

// The pet of the word "bear".
class BearPlayer : public Player {
public:
    BearPlayer();
};

} // namespace game
