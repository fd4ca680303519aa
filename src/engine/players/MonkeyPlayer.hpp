#pragma once

#include "engine/Player.hpp"

namespace game {

// The pet of the word "monkey".
class MonkeyPlayer : public Player {
public:
    MonkeyPlayer();
};

} // namespace game
