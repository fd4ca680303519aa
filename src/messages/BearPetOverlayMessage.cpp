/*
 * Hands PetOverlayMessage the bear's two name labels and its icon, and adds no behaviour of its
 * own.
 */
#include "messages/BearPetOverlayMessage.hpp"

#include "messages/MessageArt.hpp"

namespace game {

BearPetOverlayMessage::BearPetOverlayMessage()
    : PetOverlayMessage(messageImage("characterBearNameLabel"),
                        messageImage("characterBearAltNameLabel"),
                        messageImage("overlayBearIcon")) {}

} // namespace game
