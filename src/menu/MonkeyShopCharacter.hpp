/*
 * Passes "monkey" and 1 to the shared pet character, adding nothing else.
 */
#pragma once

#include "menu/PetShopCharacter.hpp"

namespace game {

class MonkeyShopCharacter : public PetShopCharacter {
public:
    MonkeyShopCharacter() : PetShopCharacter("monkey", 1) {}
};

} // namespace game
