#pragma once

#include "messages/PetOverlayMessage.hpp"

namespace game {

// The panel of the bunny swapped in.
class BunnyPetOverlayMessage : public PetOverlayMessage {
public:
    BunnyPetOverlayMessage();
};

} // namespace game
