/*
 * Shows the fuel help with parts of the live HUD borrowed for as long as it is up. The constructor
 * lifts them into this message, and both the exit and dispose() put them back, so the HUD gets
 * them back whichever way the message ends.
 */
#include "messages/InstructionsFuelMessage.hpp"

#include "global/FrameClock.hpp"
#include "messages/InstructionLabel.hpp"
#include "messages/InstructionsHudLink.hpp"
#include "messages/MessageArt.hpp"

namespace game {

InstructionsFuelMessage::InstructionsFuelMessage(const InstructionsHudLink& link)
    : PausingInstructionsMessageContainer(messageImage("instructionsFuelPanel")) {
    const platform::Rectangle& bounds = getScreenBounds();
    infoMessage1 =
        makeInstructionLabel("jetpackInstructionsLabel", bounds.x + 140, bounds.y + 45, 3, 17);
    hudParts.lift(link.hud, link.fuelBar, *this);
    hudParts.lift(link.hud, link.petsInfo, *this);
    addChild(infoMessage1);
}

void InstructionsFuelMessage::animateIn() {
    PausingInstructionsMessageContainer::animateIn();
    // No group exists if the base class declined to start an entrance.
    if (animateInMotion) {
        addLabelEntrance(*animateInMotion, infoMessage1);
    }
}

void InstructionsFuelMessage::animateOut() {
    if (isDisposed() || isAnimatingOut()) {
        return;
    }
    PausingInstructionsMessageContainer::animateOut();
    // The parts return as the exit begins, not when it has finished.
    hudParts.putBack();
    if (infoMessage1) {
        infoMessage1->removeFromParent(true);
    }
}

void InstructionsFuelMessage::dispose() {
    // Covers a message disposed without an exit; after a normal exit this is a second call.
    hudParts.putBack();
    PausingInstructionsMessageContainer::dispose();
}

} // namespace game
