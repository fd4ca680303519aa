/*
 * Fetches the bunny's name label, alternate label and icon by picture name and hands them to the
 * shared pet panel.
 */
#include "messages/BunnyPetOverlayMessage.hpp"

#include "messages/MessageArt.hpp"

namespace game {

BunnyPetOverlayMessage::BunnyPetOverlayMessage()
    : PetOverlayMessage(messageImage("characterBunnyNameLabel"),
                        messageImage("characterBunnyAltNameLabel"),
                        messageImage("overlayBunnyIcon")) {}

} // namespace game
