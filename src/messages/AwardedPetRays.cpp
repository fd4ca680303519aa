/*
 * Turns a picture of rays about its centre, taking part in the frame clock only between joining
 * and leaving the stage.
 */
#include "messages/AwardedPetRays.hpp"

#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"

namespace game {

AwardedPetRays::AwardedPetRays() : platform::Image(getTexture("iconRays")) {
    setPivot(localWidth() / 2, localHeight() / 2);
    setTouchable(false);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        // Joining the stage after disposal must not register the rays again.
        if (!isDisposed()) {
            addAnimatable(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
        }
    });
    addEventListener(platform::Event::REMOVED_FROM_STAGE,
                     [this](platform::Event&) { removeAnimateable(this); });
}

void AwardedPetRays::advanceTime(double) {
    // At 0.015 radians a frame, a full turn takes about 419 frames.
    setRotation(rotation() + TURN_PER_FRAME);
}

void AwardedPetRays::dispose() {
    removeAnimateable(this);
    platform::Image::dispose();
}

} // namespace game
