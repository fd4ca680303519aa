/*
 * Builds five pets from a fixed table and steps them and their smoke from one advanceTime() call.
 * The container owns the puff list and the pets refer to it weakly, so puffs from every pet are
 * stepped together.
 */
#include "menu/PetsContainer.hpp"

#include "constants/WorldConstants.hpp"
#include "menu/PetDisplayObject.hpp"
#include "utils/AnimateableList.hpp"

namespace game {

namespace {

struct PetPlace {
    const char* texture;
    double centerX, centerY, degrees;
};

// The monkey last, on top.
constexpr PetPlace FORMATION[] = {
    {"character_bunny", 59, 45, 15},    {"character_bear", 157, 55, 36},
    {"character_cat", 24, -26, 15},     {"character_dog", 170, -36, 0},
    {"character_monkey", 110, -65, 15},
};

} // namespace

PetsContainer::PetsContainer() : animateables(std::make_shared<AnimateableList>()) {
    // Same order as FORMATION, so pet1 is the bunny and pet5 the monkey.
    std::shared_ptr<PetDisplayObject>* slots[] = {&pet1, &pet2, &pet3, &pet4, &pet5};
    for (int i = 0; i < 5; ++i) {
        const PetPlace& place = FORMATION[i];
        auto pet = std::make_shared<PetDisplayObject>(place.texture, animateables);
        pet->centerX = place.centerX;
        pet->centerY = place.centerY;
        // Holds until the first step, which replaces it with the centre plus the swing.
        pet->setPosition(place.centerX, place.centerY);
        pet->setRotation(place.degrees * WorldConstants::DEGREE_RADIANS);
        addChild(pet);
        *slots[i] = pet;
    }
}

void PetsContainer::advanceTime(double time) {
    for (const auto& pet : {pet1, pet2, pet3, pet4, pet5}) {
        if (pet) {
            pet->advanceTime(time);
        }
    }
    // Runs after the pets, so puffs emitted in this pass are already registered.
    animateables->advanceTime(time);
}

void PetsContainer::dispose() {
    // Drops the list's hold on the puffs before the base class tears down the display tree.
    animateables->objects.clear();
    DisplayObjectContainer::dispose();
}

} // namespace game
