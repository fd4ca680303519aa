#pragma once

namespace game {

// The pet words; they key the per-pet profile values and art.
struct PetTypes {
    static constexpr const char* BUNNY = "bunny";
    static constexpr const char* CAT = "cat";
    static constexpr const char* DOG = "dog";
    static constexpr const char* MONKEY = "monkey";
    static constexpr const char* BEAR = "bear";
    static constexpr const char* CHICKEN = "chicken";
    static constexpr const char* CROC = "croc";
};

} // namespace game
