/*
 * Borrows parts of the HUD for as long as the message is up: the lifted pieces become its children
 * and the next-pet button gets its tap handler. The exit and dispose both go through restoreHud,
 * which hands everything back; whichever comes first does the work. A tap on the borrowed button
 * closes the message, resumes the game with no delay and then runs the play's own next-pet action.
 */
#include "messages/InstructionsSwapPetsMessage.hpp"

#include "engine/Game.hpp"
#include "global/FrameClock.hpp"
#include "messages/InstructionLabel.hpp"
#include "messages/InstructionsHudLink.hpp"
#include "messages/MessageArt.hpp"

namespace game {

InstructionsSwapPetsMessage::InstructionsSwapPetsMessage(const InstructionsHudLink& link)
    : PausingInstructionsMessageContainer(messageImage("instructionsFuelPanel")) {
    const platform::Rectangle& bounds = getScreenBounds();
    infoMessage1 =
        makeInstructionLabel("jetpackInstructionsLabel", bounds.x + 140, bounds.y + 45, 3, 17);
    infoMessage2 = makeInstructionLabel("tapInPetInstructionsLabel", bounds.x + bounds.width - 135,
                                        bounds.y + bounds.height - 30, 200, 83);
    playNextPet_ = link.playNextPet;
    nextPetButton_ = link.nextPetButton;
    // A default link leaves the button null; lift likewise skips a missing HUD or part, so the
    // message can be built without a HUD.
    if (nextPetButton_) {
        nextPetButton_->setOnTapped([this] {
            auto keepAlive = shared_from_this();
            onNextPetTap();
        });
    }
    // The order of adding is the drawing order: the button comes above the pet panel, and the
    // labels above all lifted parts.
    hudParts_.lift(link.hud, link.fuelBar, *this);
    hudParts_.lift(link.hud, link.petsInfo, *this);
    hudParts_.lift(link.hud, nextPetButton_, *this);
    addChild(infoMessage1);
    // The second label is built in any case but added only when there are several pets; animateIn
    // looks at its parent to learn which case holds.
    if (Game::instance && Game::instance->hasMultiplePets()) {
        addChild(infoMessage2);
    }
}

// The HUD's button outlives the message: it must not keep the message's handler.
InstructionsSwapPetsMessage::~InstructionsSwapPetsMessage() {
    if (nextPetButton_) {
        nextPetButton_->setOnTapped(playNextPet_);
    }
}

void InstructionsSwapPetsMessage::animateIn() {
    PausingInstructionsMessageContainer::animateIn();
    if (animateInMotion) {
        addLabelEntrance(*animateInMotion, infoMessage1);
        if (infoMessage2->parent() == this) {
            addLabelEntrance(*animateInMotion, infoMessage2);
        }
    }
}

void InstructionsSwapPetsMessage::onNextPetTap() {
    if (isDisposed() || isAnimatingOut()) {
        return;
    }
    onClosed();
    onResumeGame(0);
    if (auto play = playNextPet_) {
        play();
    }
}

void InstructionsSwapPetsMessage::animateOut() {
    // The check must come before the base call, which starts the exit that isAnimatingOut reports.
    if (isDisposed() || isAnimatingOut()) {
        return;
    }
    PausingInstructionsMessageContainer::animateOut();
    infoMessage1->removeFromParent(true);
    infoMessage2->removeFromParent(true);
    restoreHud();
}

void InstructionsSwapPetsMessage::restoreHud() {
    if (nextPetButton_) {
        nextPetButton_->setOnTapped(playNextPet_);
        // Clearing the pointer turns later calls, and the destructor's check, into no-ops, so a
        // handler given to the button afterwards is not overwritten.
        nextPetButton_.reset();
    }
    hudParts_.putBack();
}

void InstructionsSwapPetsMessage::dispose() {
    restoreHud();
    PausingInstructionsMessageContainer::dispose();
}

} // namespace game
