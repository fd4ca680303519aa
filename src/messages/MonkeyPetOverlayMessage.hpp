#pragma once

#include "messages/PetOverlayMessage.hpp"

namespace game {

// The panel of the monkey swapped in.
class MonkeyPetOverlayMessage : public PetOverlayMessage {
public:
    MonkeyPetOverlayMessage();
};

} // namespace game
