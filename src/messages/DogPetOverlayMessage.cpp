/*
 * Fetches the dog's name label, alternate label and icon by picture name and hands them to the
 * shared pet panel.
 */
#include "messages/DogPetOverlayMessage.hpp"

#include "messages/MessageArt.hpp"

namespace game {

DogPetOverlayMessage::DogPetOverlayMessage()
    : PetOverlayMessage(messageImage("characterDogNameLabel"),
                        messageImage("characterDogAltNameLabel"), messageImage("overlayDogIcon")) {}

} // namespace game
