/*
 * Offers a way to get more currency after a refusal, but not at every one. A counter for the
 * launch and the tutGetStuff flag decide together when the hint is due.
 */
#include "messages/InstructionsGetStuffMessage.hpp"

#include "Application.hpp"
#include "global/TextureLookup.hpp"
#include "messages/InstructionsMessagePanel.hpp"
#include "messages/MessageArt.hpp"

namespace game {

InstructionsGetStuffMessage::InstructionsGetStuffMessage()
    : InstructionsMessageContainer(messageImage("buyCoinsInstructionPanel")),
      buyButton(std::make_shared<ImageButton>(getTexture("messageBuyButton"))) {
    // Anchored at (67, 28) of its picture rather than at its centre.
    buyButton->setPivot(67, 28);
    buyButton->setPosition(245, 245);
    messagePanel->addChild(buyButton);
}

// Counts first, then tests: with the flag unset refusal 1 is due, and once it is set 2 is not, 3
// is, and 6 is next. The flag is not set here, so a caller using this alone has to set it, or each
// refusal stays due.
bool InstructionsGetStuffMessage::countRefusal() {
    ++Application::sessionCanNotAffordCount;
    return !Application::tutGetStuff || Application::sessionCanNotAffordCount % 3 == 0;
}

std::shared_ptr<InstructionsGetStuffMessage> InstructionsGetStuffMessage::showAfterRefusal(
    const std::shared_ptr<platform::DisplayObjectContainer>& container,
    std::function<void()> onBuy) {
    if (!countRefusal()) {
        return nullptr;
    }
    auto message = std::make_shared<InstructionsGetStuffMessage>();
    message->buyButton->setOnTapped(std::move(onBuy));
    message->animateIn();
    if (container) {
        container->addChild(message);
    }
    Application::tutGetStuff = true;
    return message;
}

} // namespace game
