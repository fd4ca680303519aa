#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>

namespace game {

class AnimateableList;
class PetDisplayObject;

// The five pets of the main menu in formation, and their live smoke puffs.
class PetsContainer : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    PetsContainer();

    // The pets in the order of the formation, then every puff in the order emitted.
    void advanceTime(double time) override;
    void dispose() override;

    std::shared_ptr<PetDisplayObject> pet1, pet2, pet3, pet4, pet5;
    std::shared_ptr<AnimateableList> animateables;
};

} // namespace game
