#include "messages/PetOverlayMessages.hpp"

#include "messages/BearPetOverlayMessage.hpp"
#include "messages/BunnyPetOverlayMessage.hpp"
#include "messages/ChickenPetOverlayMessage.hpp"
#include "messages/CrocPetOverlayMessage.hpp"
#include "messages/DogPetOverlayMessage.hpp"
#include "messages/MonkeyPetOverlayMessage.hpp"

namespace game {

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
    return nullptr;
}

} // namespace game
