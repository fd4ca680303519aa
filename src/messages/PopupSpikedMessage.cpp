/*
 * Gives the message base class the "spikedMessage" texture to show.
 */
#include "messages/PopupSpikedMessage.hpp"

#include "global/TextureLookup.hpp"

namespace game {

PopupSpikedMessage::PopupSpikedMessage() : GameMessage(getTexture("spikedMessage")) {}

} // namespace game
