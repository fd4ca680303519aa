#pragma once

#include "messages/GameMessage.hpp"

namespace game {

// A rocket hit the pet, or its fuel-out countdown ended.
class PopupExplodedMessage : public GameMessage {
public:
    PopupExplodedMessage();
};

} // namespace game
