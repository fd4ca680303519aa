/*
 * Fetches the chick's name label, alternate label and icon by picture name and hands them to the
 * shared pet panel.
 */
#include "messages/ChickenPetOverlayMessage.hpp"

#include "messages/MessageArt.hpp"

namespace game {

ChickenPetOverlayMessage::ChickenPetOverlayMessage()
    : PetOverlayMessage(messageImage("characterChickNameLabel"),
                        messageImage("characterChickAltNameLabel"),
                        messageImage("overlayChickIcon")) {}

} // namespace game
