#pragma once

#include "messages/GameMessage.hpp"

namespace game {

// The pet met a spike.
class PopupSpikedMessage : public GameMessage {
public:
    PopupSpikedMessage();
};

} // namespace game
