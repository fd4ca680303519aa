/*
 * Passes "chicken" and 6 to the shared pet character, adding nothing else.
 */
#pragma once

#include "menu/PetShopCharacter.hpp"

namespace game {

class ChickenShopCharacter : public PetShopCharacter {
public:
    ChickenShopCharacter() : PetShopCharacter("chicken", 6) {}
};

} // namespace game
