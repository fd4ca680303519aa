/*
 * Combines two drivers: a motion sequence plays the entrance, the warning sound and the exit,
 * while advanceTime updates the pulse and watches the pet in play. Stage events put the badge on
 * the game's clock and take it off again. The end of the sequence and the pet's death both lead to
 * removeAndDispose, and dispose cancels the remaining motions, so the other ending has nothing
 * left to act on.
 */
#include "messages/LastPetMessage.hpp"

#include "GameAudio.hpp"
#include "animation/easing/Back.hpp"
#include "animation/easing/Elastic.hpp"
#include "animation/motion/DelayMotion.hpp"
#include "animation/motion/SequenceMotion.hpp"
#include "callbacks/MotionHideBeforeStartDelegate.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "engine/constants/SoundNames.hpp"
#include "global/FrameClock.hpp"
#include "messages/InPlayLayers.hpp"
#include "messages/MessageArt.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

LastPetMessage::LastPetMessage() : container(std::make_shared<platform::DisplayObjectContainer>()) {
    setTouchable(false);
    container->addChild(centredMessageImage("lastPetMessage"));
    addChild(container);
    // The pulse scales the inner container and the sequence scales the message itself, so the two
    // do not overwrite each other.
    loopMotion = MotionUtil::getScaleBounceLoop(container, 0.05, 0.6);
    addedListener_ = subscribe(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (!isDisposed()) {
            // shared_from_this needs an owning shared_ptr, which does not exist yet in the
            // constructor but does by the time the message is added to the stage.
            addToGameClock(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
        }
    });
    removedListener_ = subscribe(platform::Event::REMOVED_FROM_STAGE,
                                 [this](platform::Event&) { removeFromGameClock(this); });
}

void LastPetMessage::animateIn(double startDelay) {
    if (isDisposed()) {
        return;
    }
    setScale(0.8);
    auto self = shared_from_this();
    // The steps run one after another. Counted from the end of startDelay: growth from 0.8 to full
    // size until 0.4, a wait until 0.8, where the warning sounds, a hold of 2, then the shrink
    // from 2.8 to 3.05.
    auto sequence = std::make_shared<SequenceMotion>();
    sequence->setObject(this);
    sequence->setStartDelay(startDelay);
    sequence->setDelegate(std::make_shared<MotionHideBeforeStartDelegate>(self));
    sequence->add(MotionUtil::getScale(self, 1, 0.4, &Elastic::easeOut));
    auto wait = std::make_shared<DelayMotion>();
    wait->setDuration(0.4);
    wait->setOnComplete([] { GameAudio::playSfxByName(SoundNames::sfx_lastPetWarning, 1.5); });
    sequence->add(wait);
    auto shrink = MotionUtil::getScale(self, 0.3, 0.25, &Back::easeIn);
    shrink->setStartDelay(2);
    sequence->add(shrink);
    sequence->setOnComplete([weak = weak_from_this(), this] {
        // Checks that the message still exists before the raw pointer is used.
        if (weak.lock()) {
            removeAndDispose();
        }
    });
    addGameMotion(sequence);
}

void LastPetMessage::advanceTime(double) {
    if (isDisposed()) {
        return;
    }
    loopMotion->update();
    const auto pet = Game::instance ? Game::instance->currentPlayer : nullptr;
    // No game or no current pet counts the same as a dead one: the badge goes.
    if (!pet || pet->dead) {
        removeAndDispose();
    }
}

void LastPetMessage::removeAndDispose() {
    // Leaving the parent may drop the last owner, so this reference keeps the object alive for the
    // dispose call. If the removal has already disposed it, that call returns at once.
    auto keepAlive = shared_from_this();
    removeFromParent(true);
    dispose();
}

void LastPetMessage::dispose() {
    if (isDisposed()) {
        return;
    }
    removeFromGameClock(this);
    removeGameMotionObject(this);
    addedListener_.reset();
    removedListener_.reset();
    loopMotion->destroy();
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
