/*
 * Stacks the background, the message picture and the close button in that order, so the button
 * lies on top. A tap on the button runs whatever closeCallback holds at that moment, so an owner
 * may set or change it after construction. dispose empties both the callback and the button's
 * handler before the base class takes the children down.
 */
#include "messages/InstructionsMessagePanel.hpp"

#include "display/ImageButton.hpp"
#include "global/TextureLookup.hpp"
#include "messages/MessageArt.hpp"

namespace game {

InstructionsMessagePanel::InstructionsMessagePanel(std::shared_ptr<platform::DisplayObject> message)
    : background_(messageImage("instructionPanelBackground")),
      closeButton_(std::make_shared<ImageButton>(getTexture("closeButton"))) {
    background_->setTouchable(false);
    addChild(background_);
    // A null message becomes an empty image, so the layout below needs no null checks.
    if (!message) {
        message = std::make_shared<platform::Image>(nullptr);
    }
    message->setTouchable(false);
    // Measured in the message's own coordinates, the pivot lands at the top centre of what is
    // drawn: bounds with x 0 and width 400 give pivot x 200, and an unscaled picture then spans 75
    // to 475 in the panel.
    const platform::Rectangle bounds = message->getBounds(message.get());
    message->setPivot(bounds.x + bounds.width / 2, bounds.y);
    message->setPosition(275, 20);
    addChild(message);
    closeButton_->setPosition(backgroundWidth() - 10, 5);
    closeButton_->setOnTapped([this] {
        // The callback may close and dispose the message; keep it for the call.
        if (auto callback = closeCallback) {
            callback();
        }
    });
    addChild(closeButton_);
    setPivot(0, backgroundHeight());
}

double InstructionsMessagePanel::backgroundWidth() const {
    return background_->localWidth();
}

double InstructionsMessagePanel::backgroundHeight() const {
    return background_->localHeight();
}

void InstructionsMessagePanel::dispose() {
    closeCallback = nullptr;
    closeButton_->setOnTapped({});
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
