/*
 * Shows the message picture named "character_" followed by the pet type.
 */
#include "messages/AwardedPetCharacter.hpp"

#include "messages/MessageArt.hpp"

namespace game {

AwardedPetCharacter::AwardedPetCharacter(const std::string& petType)
    : content(messageImage("character_" + petType)) {
    addChild(content);
}

} // namespace game
