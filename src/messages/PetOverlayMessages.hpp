#pragma once

#include "messages/PetOverlayMessage.hpp"

#include <memory>
#include <string>

namespace game {

// The panel of a pet word; none for the cat and for unknown words.
std::shared_ptr<PetOverlayMessage> makePetOverlayMessage(const std::string& petType);

} // namespace game
