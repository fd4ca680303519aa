#pragma once

#include "messages/PetOverlayMessage.hpp"

namespace game {

// The panel of the dog swapped in.
class DogPetOverlayMessage : public PetOverlayMessage {
public:
    DogPetOverlayMessage();
};

} // namespace game
