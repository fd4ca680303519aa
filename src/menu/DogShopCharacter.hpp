/*
 * Passes "dog" and 2 to the shared pet character, adding nothing else.
 */
#pragma once

#include "menu/PetShopCharacter.hpp"

namespace game {

class DogShopCharacter : public PetShopCharacter {
public:
    DogShopCharacter() : PetShopCharacter("dog", 2) {}
};

} // namespace game
