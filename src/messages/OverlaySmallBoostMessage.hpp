#pragma once

#include "messages/OverlayBoostMessage.hpp"

namespace game {

// The overlay of a small boost: speed streaks only.
class OverlaySmallBoostMessage : public OverlayBoostMessage {
public:
    OverlaySmallBoostMessage();
};

} // namespace game
