/*
 * Builds a message around one picture and shows it while tut4 is unset and at least four plays are
 * counted: gamePlays 3 is too early, 4 is due. Showing changes neither value, so the message comes
 * back on each call until tut4 is set.
 */
#include "messages/InstructionsVisitShopMessage.hpp"

#include "Application.hpp"
#include "messages/MessageArt.hpp"
#include "messages/ShowInstructionsMessage.hpp"

namespace game {

InstructionsVisitShopMessage::InstructionsVisitShopMessage()
    : InstructionsMessageContainer(messageImage("instructionsVisitShopPanel")) {}

bool InstructionsVisitShopMessage::isDue() {
    return Application::gamePlays >= 4 && !Application::tut4;
}

bool InstructionsVisitShopMessage::showIfDue(
    const std::shared_ptr<platform::DisplayObjectContainer>& container) {
    if (!isDue()) {
        return false;
    }
    showInstructionsMessage<InstructionsVisitShopMessage>(container);
    return true;
}

} // namespace game
