#pragma once

#include <string_view>

namespace game {

// Where the award screen lays a pet's hat picture on the pet's picture (in units from the
// pet picture's origin) and the turn it gives it. The art generator reads the same table to
// draw each pet's head where its hat lands.
struct AwardedPetHatPlace {
    std::string_view pet;
    double x;
    double y;
    double degrees;
};

inline constexpr AwardedPetHatPlace AWARDED_PET_HAT_PLACES[] = {
    {"bear", -50.85, -54.7, -10},  {"bunny", -68.1, -40.8, -13}, {"cat", -40.6, -66.45, -4},
    {"chicken", 9.65, -99.85, 10}, {"croc", -16.1, -86.9, 5},    {"dog", -63.65, -40.95, -15},
    {"monkey", -66.6, -41, -15},
};

// Null for a pet without a place.
constexpr const AwardedPetHatPlace* awardedPetHatPlace(std::string_view pet) {
    for (const AwardedPetHatPlace& place : AWARDED_PET_HAT_PLACES) {
        if (place.pet == pet) {
            return &place;
        }
    }
    return nullptr;
}

} // namespace game
