/*
 * Gives the shared panel the pictures of one pet and picks the panel class from the pet's word.
 * The subclasses differ in their texture names alone; layout, motion and clock handling stay in
 * the base class.
 */
#include "messages/PetOverlayMessages.hpp"

#include "messages/MessageArt.hpp"

namespace game {

// The pictures go in the base constructor's order: name, alt name, icon. One that comes back null
// is replaced there by an empty image.
BearPetOverlayMessage::BearPetOverlayMessage()
    : PetOverlayMessage(messageImage("characterBearNameLabel"),
                        messageImage("characterBearAltNameLabel"),
                        messageImage("overlayBearIcon")) {}

BunnyPetOverlayMessage::BunnyPetOverlayMessage()
    : PetOverlayMessage(messageImage("characterBunnyNameLabel"),
                        messageImage("characterBunnyAltNameLabel"),
                        messageImage("overlayBunnyIcon")) {}

// The pet word is "chicken", but its pictures are named with "Chick".
ChickenPetOverlayMessage::ChickenPetOverlayMessage()
    : PetOverlayMessage(messageImage("characterChickNameLabel"),
                        messageImage("characterChickAltNameLabel"),
                        messageImage("overlayChickIcon")) {}

CrocPetOverlayMessage::CrocPetOverlayMessage()
    : PetOverlayMessage(messageImage("characterCrocNameLabel"),
                        messageImage("characterCrocAltNameLabel"),
                        messageImage("overlayCrocIcon")) {}

DogPetOverlayMessage::DogPetOverlayMessage()
    : PetOverlayMessage(messageImage("characterDogNameLabel"),
                        messageImage("characterDogAltNameLabel"), messageImage("overlayDogIcon")) {}

MonkeyPetOverlayMessage::MonkeyPetOverlayMessage()
    : PetOverlayMessage(messageImage("characterMonkeyNameLabel"),
                        messageImage("characterMonkeyAltNameLabel"),
                        messageImage("overlayMonkeyIcon")) {}

// The match is exact and case-sensitive, so "Dog" gives no panel.
std::shared_ptr<PetOverlayMessage> makePetOverlayMessage(const std::string& petType) {
    if (petType == "bunny")
        return std::make_shared<BunnyPetOverlayMessage>();
    if (petType == "chicken")
        return std::make_shared<ChickenPetOverlayMessage>();
    if (petType == "croc")
        return std::make_shared<CrocPetOverlayMessage>();
    if (petType == "dog")
        return std::make_shared<DogPetOverlayMessage>();
    if (petType == "bear")
        return std::make_shared<BearPetOverlayMessage>();
    if (petType == "monkey")
        return std::make_shared<MonkeyPetOverlayMessage>();
    // Callers must check for null before they add the panel or start its entrance.
    return nullptr;
}

} // namespace game
