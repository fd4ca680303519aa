/*
 * Builds a pausing message around one picture and gates its showing in play on tut3 and
 * total_coins. The flag is set and saved before the message goes up, so a second call returns
 * false even while the first message is still open.
 */
#include "messages/InstructionsPawTokensMessage.hpp"

#include "Application.hpp"
#include "messages/MessageArt.hpp"
#include "messages/ShowInstructionsMessage.hpp"

namespace game {

InstructionsPawTokensMessage::InstructionsPawTokensMessage()
    : PausingInstructionsMessageContainer(messageImage("instructionsPawTokensPanel")) {}

bool InstructionsPawTokensMessage::showInPlayOnce(
    const std::shared_ptr<platform::DisplayObjectContainer>& container) {
    if (Application::tut3 || Application::total_coins == 0) {
        return false;
    }
    Application::tut3 = true;
    Application::saveAll();
    showInstructionsMessage<InstructionsPawTokensMessage>(container);
    return true;
}

} // namespace game
