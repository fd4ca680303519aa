/*
 * Bobs an arrow by a fixed phase step, joining the frame clock on entering the stage and leaving
 * it on removal or disposal.
 */
#include "menu/PetSelectedArrow.hpp"

#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"

#include <cmath>

namespace game {

PetSelectedArrow::PetSelectedArrow() : Image(getTexture("shopSelectedPetArrow")) {
    setPivot(width() / 2, height() / 2);
    setTouchable(false);
    addEventListener(platform::Event::ADDED_TO_STAGE,
                     [this](platform::Event&) { addAnimatable(sharedAs<platform::Animatable>()); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE,
                     [this](platform::Event&) { removeAnimateable(this); });
}

void PetSelectedArrow::advanceTime(double) {
    phase_ += 0.08;
    // The absolute cosine adds 0 to 3 units to centerY and turns sharply at 0, like a bounce. One
    // bounce takes pi / 0.08, about 39 steps.
    setY(centerY + std::abs(std::cos(phase_)) * 3);
}

void PetSelectedArrow::dispose() {
    removeAnimateable(this);
    Image::dispose();
}

} // namespace game
