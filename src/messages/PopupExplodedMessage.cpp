/*
 * Hands the "explodedMessage" texture to the message base class.
 */
#include "messages/PopupExplodedMessage.hpp"

#include "global/TextureLookup.hpp"

namespace game {

PopupExplodedMessage::PopupExplodedMessage() : GameMessage(getTexture("explodedMessage")) {}

} // namespace game
