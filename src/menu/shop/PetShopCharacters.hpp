/*
 * Ties each pet word to its frame in the shared portrait texture, using the numbers 0 to 6 once
 * each. The word must equal the one PetShopCharacter::create() tests for, since the base
 * constructor also uses it to look up the pet's stored hat.
 */
#pragma once

#include "menu/shop/PetShopCharacter.hpp"

namespace game {

class BearShopCharacter : public PetShopCharacter {
public:
    BearShopCharacter() : PetShopCharacter("bear", 4) {}
};

class BunnyShopCharacter : public PetShopCharacter {
public:
    BunnyShopCharacter() : PetShopCharacter("bunny", 3) {}
};

class CatShopCharacter : public PetShopCharacter {
public:
    CatShopCharacter() : PetShopCharacter("cat", 0) {}
};

class ChickenShopCharacter : public PetShopCharacter {
public:
    ChickenShopCharacter() : PetShopCharacter("chicken", 6) {}
};

class CrocShopCharacter : public PetShopCharacter {
public:
    CrocShopCharacter() : PetShopCharacter("croc", 5) {}
};

class DogShopCharacter : public PetShopCharacter {
public:
    DogShopCharacter() : PetShopCharacter("dog", 2) {}
};

class MonkeyShopCharacter : public PetShopCharacter {
public:
    MonkeyShopCharacter() : PetShopCharacter("monkey", 1) {}
};

} // namespace game
