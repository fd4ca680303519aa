#pragma once

#include "messages/PetOverlayMessage.hpp"

namespace game {

// The panel of the croc swapped in.
class CrocPetOverlayMessage : public PetOverlayMessage {
public:
    CrocPetOverlayMessage();
};

} // namespace game
