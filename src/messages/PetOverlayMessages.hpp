#pragma once

#include "messages/PetOverlayMessage.hpp"

#include <memory>
#include <string>

namespace game {

// The panel of the bear swapped in.
class BearPetOverlayMessage : public PetOverlayMessage {
public:
    BearPetOverlayMessage();
};

// The panel of the bunny swapped in.
class BunnyPetOverlayMessage : public PetOverlayMessage {
public:
    BunnyPetOverlayMessage();
};

// The panel of the chicken swapped in.
class ChickenPetOverlayMessage : public PetOverlayMessage {
public:
    ChickenPetOverlayMessage();
};

// The panel of the croc swapped in.
class CrocPetOverlayMessage : public PetOverlayMessage {
public:
    CrocPetOverlayMessage();
};

// The panel of the dog swapped in.
class DogPetOverlayMessage : public PetOverlayMessage {
public:
    DogPetOverlayMessage();
};

// The panel of the monkey swapped in.
class MonkeyPetOverlayMessage : public PetOverlayMessage {
public:
    MonkeyPetOverlayMessage();
};

// The panel of a pet word; none for the cat and for unknown words.
std::shared_ptr<PetOverlayMessage> makePetOverlayMessage(const std::string& petType);

} // namespace game
