/*
 * Passes "croc" and 5 to the shared pet character, adding nothing else.
 */
#pragma once

#include "menu/PetShopCharacter.hpp"

namespace game {

class CrocShopCharacter : public PetShopCharacter {
public:
    CrocShopCharacter() : PetShopCharacter("croc", 5) {}
};

} // namespace game
