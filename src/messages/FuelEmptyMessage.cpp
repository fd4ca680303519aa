/*
 * Plays a power-down sound when created, then steps its own bounce and checks the pet on each
 * clock tick. playBounce only arms the motion; advanceTime moves it on, so a bounce needs the
 * message to be on the game's clock.
 */
#include "messages/FuelEmptyMessage.hpp"

#include "GameAudio.hpp"
#include "animation/easing/Bounce.hpp"
#include "engine/Player.hpp"
#include "engine/constants/SoundNames.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

FuelEmptyMessage::FuelEmptyMessage() : FuelWarningMessage("Fuel Empty") {
    GameAudio::playSfxByName(SoundNames::sfx_powerDown, 1);
}

void FuelEmptyMessage::playBounce() {
    if (isDisposed()) {
        return;
    }
    setScale(1.3);
    // Created on first use because shared_from_this does not work in a constructor; later bounces
    // reuse the same motion.
    if (!bounceMotion) {
        bounceMotion = MotionUtil::getScale(shared_from_this(), 1, 0.2, &Bounce::easeOut);
    }
    bounceMotion->reset();
    isBouncing_ = true;
}

void FuelEmptyMessage::advanceTime(double) {
    if (isDisposed()) {
        return;
    }
    if (isBouncing_ && bounceMotion) {
        bounceMotion->update();
        if (bounceMotion->getIsComplete()) {
            isBouncing_ = false;
        }
    }
    const auto pet = petInPlay();
    // This runs after the bounce step, and nothing may follow it, since the message can be
    // disposed here.
    if (!pet || pet->dead || !pet->isFuelEmpty) {
        removeAndDispose();
    }
}

void FuelEmptyMessage::dispose() {
    if (isDisposed()) {
        return;
    }
    if (bounceMotion) {
        bounceMotion->destroy();
        bounceMotion.reset();
    }
    FuelWarningMessage::dispose();
}

} // namespace game
