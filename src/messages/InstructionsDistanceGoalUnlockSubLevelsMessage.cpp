/*
 * A fixed help panel: only its texture is named here, while InstructionsMessageContainer does the
 * rest.
 */
#include "messages/InstructionsDistanceGoalUnlockSubLevelsMessage.hpp"

#include "messages/MessageArt.hpp"

namespace game {

InstructionsDistanceGoalUnlockSubLevelsMessage::InstructionsDistanceGoalUnlockSubLevelsMessage()
    : InstructionsMessageContainer(messageImage("instructionsDistanceUnlockSubLevelsPanel")) {}

} // namespace game
