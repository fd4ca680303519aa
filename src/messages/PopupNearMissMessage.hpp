#pragma once

#include "messages/GameMessage.hpp"

namespace game {

// An enemy rocket passed close by the pet.
class PopupNearMissMessage : public GameMessage {
public:
    PopupNearMissMessage();
};

} // namespace game
