/*
 * Builds a pausing message around one picture and shows it only while tut9 is unset. Flag and save
 * come before the showing, so a second target passed while the message is open does not raise
 * another.
 */
#include "messages/InstructionsStageGoalPassedMessage.hpp"

#include "Application.hpp"
#include "messages/MessageArt.hpp"
#include "messages/ShowInstructionsMessage.hpp"

namespace game {

InstructionsStageGoalPassedMessage::InstructionsStageGoalPassedMessage()
    : PausingInstructionsMessageContainer(messageImage("instructionsDistanceUnlockHatsPanel")) {}

bool InstructionsStageGoalPassedMessage::showOnce(
    const std::shared_ptr<platform::DisplayObjectContainer>& container) {
    if (Application::tut9) {
        return false;
    }
    Application::tut9 = true;
    Application::saveAll();
    showInstructionsMessage<InstructionsStageGoalPassedMessage>(container);
    return true;
}

} // namespace game
