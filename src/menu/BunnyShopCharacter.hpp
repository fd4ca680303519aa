/*
 * Passes "bunny" and 3 to the shared pet character, adding nothing else.
 */
#pragma once

#include "menu/PetShopCharacter.hpp"

namespace game {

class BunnyShopCharacter : public PetShopCharacter {
public:
    BunnyShopCharacter() : PetShopCharacter("bunny", 3) {}
};

} // namespace game
