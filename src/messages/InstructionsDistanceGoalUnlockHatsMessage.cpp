/*
 * Chooses the panel picture and leaves layout, entrance, exit and closing to
 * InstructionsMessageContainer.
 */
#include "messages/InstructionsDistanceGoalUnlockHatsMessage.hpp"

#include "messages/MessageArt.hpp"

namespace game {

InstructionsDistanceGoalUnlockHatsMessage::InstructionsDistanceGoalUnlockHatsMessage()
    : InstructionsMessageContainer(messageImage("instructionsDistanceUnlockHatsPanel")) {}

} // namespace game
