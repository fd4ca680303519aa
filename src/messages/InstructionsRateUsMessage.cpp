/*
 * Puts a no and a yes button on the message panel and decides when the prompt is due. showIfDue
 * refills the play counter before it shows the message, so a repeated call returns false until the
 * counter is back at 0. Both answers close the message first; only yes sets hasRated, which keeps
 * isDue false whatever the counter says.
 */
#include "messages/InstructionsRateUsMessage.hpp"

#include "Application.hpp"
#include "global/TextureLookup.hpp"
#include "messages/InstructionsMessagePanel.hpp"
#include "messages/MessageArt.hpp"
#include "messages/ShowInstructionsMessage.hpp"
#include "utils/Tracker.hpp"

namespace game {

InstructionsRateUsMessage::InstructionsRateUsMessage()
    : InstructionsMessageContainer(messageImage("instructionRateUsPanel")),
      noButton_(std::make_shared<ImageButton>(getTexture("messageNoButton"))),
      yesButton_(std::make_shared<ImageButton>(getTexture("messageYesButton"))) {
    noButton_->setPosition(200, 260);
    yesButton_->setPosition(346, 260);
    noButton_->setOnTapped([this] {
        // The answer closes the message, which may drop its last owner; this reference keeps it
        // alive until the handler is done.
        auto keepAlive = shared_from_this();
        onNo();
    });
    yesButton_->setOnTapped([this] {
        auto keepAlive = shared_from_this();
        onYes();
    });
    messagePanel->addChild(noButton_);
    messagePanel->addChild(yesButton_);
}

bool InstructionsRateUsMessage::isDue() {
    return Application::rateWaitGameplays == 0 && !Application::hasRated;
}

bool InstructionsRateUsMessage::showIfDue(
    const std::shared_ptr<platform::DisplayObjectContainer>& container) {
    if (!isDue()) {
        return false;
    }
    Application::rateWaitGameplays = PLAYS_BETWEEN_PROMPTS;
    Tracker::sendEvent("rate_app", "show");
    showInstructionsMessage<InstructionsRateUsMessage>(container);
    Application::saveAll();
    return true;
}

void InstructionsRateUsMessage::onNo() {
    // A tap during the exit or after disposal is dropped, so an answer already given is not
    // reported twice.
    if (isAnimatingOut() || isDisposed()) {
        return;
    }
    onClosed();
    Tracker::sendEvent("rate_app", "no");
}

void InstructionsRateUsMessage::onYes() {
    if (isAnimatingOut() || isDisposed()) {
        return;
    }
    onClosed();
    // Saved before the rate page opens, so the answer is kept even if the player does not come
    // back to the game.
    Application::hasRated = true;
    Application::saveAll();
    Application::navigateToRatePage();
    Tracker::sendEvent("rate_app", "yes");
}

} // namespace game
