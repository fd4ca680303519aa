#pragma once

#include "engine/Player.hpp"

namespace game {

// The pet of the word "bear".
class BearPlayer : public Player {
public:
    BearPlayer();
};

// The pet of the word "bunny".
class BunnyPlayer : public Player {
public:
    BunnyPlayer();
};

// The pet of the word "cat".
class CatPlayer : public Player {
public:
    CatPlayer();
};

// The pet of the word "chicken".
class ChickenPlayer : public Player {
public:
    ChickenPlayer();
};

// The pet of the word "croc".
class CrocPlayer : public Player {
public:
    CrocPlayer();
};

// The pet of the word "dog".
class DogPlayer : public Player {
public:
    DogPlayer();
};

// The pet of the word "monkey".
class MonkeyPlayer : public Player {
public:
    MonkeyPlayer();
};

} // namespace game
