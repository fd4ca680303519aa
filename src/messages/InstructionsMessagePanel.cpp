#include "messages/InstructionsMessagePanel.hpp"

#include "display/ImageButton.hpp"
#include "global/TextureLookup.hpp"
#include "messages/MessageArt.hpp"

namespace game {

InstructionsMessagePanel::InstructionsMessagePanel(std::shared_ptr<platform::DisplayObject> message)
    : background(messageImage("instructionPanelBackground")),
      closeButton(std::make_shared<ImageButton>(getTexture("closeButton"))) {
    background->setTouchable(false);
    addChild(background);
    if (!message) {
        message = std::make_shared<platform::Image>(nullptr);
    }
    message->setTouchable(false);
    const platform::Rectangle bounds = message->getBounds(message.get());
    message->setPivot(bounds.x + bounds.width / 2, bounds.y);
    message->setPosition(275, 20);
    addChild(message);
    closeButton->setPosition(backgroundWidth() - 10, 5);
    closeButton->setOnTapped([this] {
        // The callback may close and dispose the message; keep it for the call.
        if (auto callback = closeCallback) {
            callback();
        }
    });
    addChild(closeButton);
    setPivot(0, backgroundHeight());
}

double InstructionsMessagePanel::backgroundWidth() const {
    return background->localWidth();
}

double InstructionsMessagePanel::backgroundHeight() const {
    return background->localHeight();
}

void InstructionsMessagePanel::dispose() {
    closeCallback = nullptr;
    closeButton->setOnTapped({});
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
