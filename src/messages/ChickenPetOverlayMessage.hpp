#pragma once

#include "messages/PetOverlayMessage.hpp"

namespace game {

// The panel of the chicken swapped in.
class ChickenPetOverlayMessage : public PetOverlayMessage {
public:
    ChickenPetOverlayMessage();
};

} // namespace game
