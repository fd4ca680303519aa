/*
 * Passes "cat" and 0 to the shared pet character, adding nothing else.
 */
#pragma once

#include "menu/PetShopCharacter.hpp"

namespace game {

class CatShopCharacter : public PetShopCharacter {
public:
    CatShopCharacter() : PetShopCharacter("cat", 0) {}
};

} // namespace game
