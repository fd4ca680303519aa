/*
 * Supplies only the panel picture; everything else comes from the pausing base class.
 */
#include "messages/InstructionsControlsMessage.hpp"

#include "messages/MessageArt.hpp"

namespace game {

InstructionsControlsMessage::InstructionsControlsMessage()
    : PausingInstructionsMessageContainer(messageImage("howtoPlayPanel")) {}

} // namespace game
