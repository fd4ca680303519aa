/*
 * Fetches the croc's name label, alternate label and icon by picture name and hands them to the
 * shared pet panel.
 */
#include "messages/CrocPetOverlayMessage.hpp"

#include "messages/MessageArt.hpp"

namespace game {

CrocPetOverlayMessage::CrocPetOverlayMessage()
    : PetOverlayMessage(messageImage("characterCrocNameLabel"),
                        messageImage("characterCrocAltNameLabel"),
                        messageImage("overlayCrocIcon")) {}

} // namespace game
