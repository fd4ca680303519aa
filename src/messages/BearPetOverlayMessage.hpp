#pragma once

#include "messages/PetOverlayMessage.hpp"

namespace game {

// The panel of the bear swapped in.
class BearPetOverlayMessage : public PetOverlayMessage {
public:
    BearPetOverlayMessage();
};

} // namespace game
