/*
 * Turns a picture around its middle by a fixed step per clock tick, joining the clock on entering
 * the stage and leaving it on removal or disposal.
 */
#include "messages/Spinner.hpp"

#include "constants/WorldConstants.hpp"
#include "display/UiKitServices.hpp"
#include "global/FrameClock.hpp"

namespace game {

Spinner::Spinner() : Image(UiKitServices::texture("spinner")) {
    setPivot(width() / 2, height() / 2);
    addEventListener(platform::Event::ADDED_TO_STAGE,
                     [this](platform::Event&) { addAnimatable(sharedAs<platform::Animatable>()); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE,
                     [this](platform::Event&) { removeAnimateable(this); });
}

void Spinner::advanceTime(double) {
    // A full turn takes about 28 ticks (360 / 13).
    setRotation(rotation() + 13 * WorldConstants::DEGREE_RADIANS);
}

void Spinner::dispose() {
    removeAnimateable(this);
    Image::dispose();
}

} // namespace game
