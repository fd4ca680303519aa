/*
 * Hands the monkey's two name labels and its icon to PetOverlayMessage, which does the rest.
 */
#include "messages/MonkeyPetOverlayMessage.hpp"

#include "messages/MessageArt.hpp"

namespace game {

MonkeyPetOverlayMessage::MonkeyPetOverlayMessage()
    : PetOverlayMessage(messageImage("characterMonkeyNameLabel"),
                        messageImage("characterMonkeyAltNameLabel"),
                        messageImage("overlayMonkeyIcon")) {}

} // namespace game
