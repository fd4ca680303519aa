/*
 * Starts a looping sound when created, pulses on each clock tick, and ends itself when the pet's
 * state no longer fits. The sound channel is held in GameAudio, shared by the whole program, so
 * stopLoop can be static.
 */
#include "messages/FuelLowMessage.hpp"

#include "GameAudio.hpp"
#include "animation/motion/SequenceMotion.hpp"
#include "engine/Player.hpp"
#include "engine/constants/SoundNames.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

FuelLowMessage::FuelLowMessage() : FuelWarningMessage("Fuel Low") {
    if (auto channel = GameAudio::playSfxByName(SoundNames::sfx_lowFuelLoop, 1, 999)) {
        GameAudio::lowFuelChannel = channel;
    }
}

void FuelLowMessage::advanceTime(double) {
    if (isDisposed()) {
        return;
    }
    if (!scaleMotion) {
        scaleMotion = MotionUtil::getScaleBounceLoop(shared_from_this(), 0.2, 0.5);
    }
    scaleMotion->update();
    const auto pet = petInPlay();
    // An empty tank also ends this warning, even if isFuelLow is still set.
    if (!pet || pet->dead || !pet->isFuelLow || pet->isFuelEmpty) {
        stopLoop();
        removeAndDispose();
    }
}

void FuelLowMessage::stopLoop() {
    if (auto channel = GameAudio::lowFuelChannel) {
        // The shared pointer is cleared before the stop, so a second call, such as the one from
        // dispose after advanceTime, finds no channel and does nothing.
        GameAudio::lowFuelChannel.reset();
        channel->stop();
    }
}

void FuelLowMessage::dispose() {
    if (isDisposed()) {
        return;
    }
    stopLoop();
    if (scaleMotion) {
        scaleMotion->destroy();
        scaleMotion.reset();
    }
    FuelWarningMessage::dispose();
}

} // namespace game
