/*
 * Builds a message around one picture and shows it only while tut7 is unset. The flag is saved
 * before the message goes up, so later calls return false however the message is closed.
 */
#include "messages/InstructionsShopMessage.hpp"

#include "Application.hpp"
#include "messages/MessageArt.hpp"
#include "messages/ShowInstructionsMessage.hpp"

namespace game {

InstructionsShopMessage::InstructionsShopMessage()
    : InstructionsMessageContainer(messageImage("instructionsShopPanel")) {}

bool InstructionsShopMessage::showOnce(
    const std::shared_ptr<platform::DisplayObjectContainer>& container) {
    if (Application::tut7) {
        return false;
    }
    Application::tut7 = true;
    Application::saveAll();
    showInstructionsMessage<InstructionsShopMessage>(container);
    return true;
}

} // namespace game
