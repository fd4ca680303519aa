/*
 * Passes "bear" and 4 to the shared pet character, adding nothing else.
 */
#pragma once

#include "menu/PetShopCharacter.hpp"

namespace game {

class BearShopCharacter : public PetShopCharacter {
public:
    BearShopCharacter() : PetShopCharacter("bear", 4) {}
};

} // namespace game
