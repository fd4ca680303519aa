/*
 * Adds nothing of its own beyond the base overlay's streaks.
 */
#include "messages/OverlaySmallBoostMessage.hpp"

namespace game {

OverlaySmallBoostMessage::OverlaySmallBoostMessage() {
    addStreaks();
}

} // namespace game
