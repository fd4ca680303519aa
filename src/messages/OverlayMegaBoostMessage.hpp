#pragma once

#include "messages/OverlayBoostMessage.hpp"

namespace game {

// The overlay of a mega boost: a coral backdrop that hides the world, white stripes, a
// white line and speed streaks.
class OverlayMegaBoostMessage : public OverlayBoostMessage {
public:
    OverlayMegaBoostMessage();
};

} // namespace game
