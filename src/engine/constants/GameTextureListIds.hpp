/*
 * Numbers a play's frame lists without gaps from 0, with COUNT one past the last key.
 */
#pragma once

namespace game {

// Keys of a play's frame-sequence table.
struct GameTextureListIds {
    static constexpr int COIN = 0;
    static constexpr int ROCKET = 1;
    static constexpr int ROCKET_BLUE = 2;
    static constexpr int BOOST_FIRE_FRONT = 3;
    static constexpr int BOOST_FIRE_TAIL = 4;
    static constexpr int ROCKET_FLAMES = 5;
    // From here to CROC the keys follow the pets, in a different order from PetTypes.
    static constexpr int BEAR = 6;
    static constexpr int CAT = 7;
    static constexpr int MONKEY = 8;
    static constexpr int DOG = 9;
    static constexpr int CHICKEN = 10;
    static constexpr int BUNNY = 11;
    static constexpr int CROC = 12;
    static constexpr int COUNT = 13;
};

} // namespace game
