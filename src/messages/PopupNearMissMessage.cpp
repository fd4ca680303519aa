/*
 * Supplies the "nearMissMessage" texture; the base class does the rest.
 */
#include "messages/PopupNearMissMessage.hpp"

#include "global/TextureLookup.hpp"

namespace game {

PopupNearMissMessage::PopupNearMissMessage() : GameMessage(getTexture("nearMissMessage")) {}

} // namespace game
