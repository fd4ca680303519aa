#pragma once

#include "messages/GameMessage.hpp"

namespace game {

// The pet picked up a fuel token.
class PopupFuelTanksCooledMessage : public GameMessage {
public:
    PopupFuelTanksCooledMessage();
};

} // namespace game
