/*
 * Spins a picture about its centre by registering with the frame clock only while it is on the
 * stage.
 */
#include "menu/widgets/SelectedStarburst.hpp"

#include "display/UiKitServices.hpp"
#include "global/FrameClock.hpp"

namespace game {

SelectedStarburst::SelectedStarburst() : Image(UiKitServices::texture("planetStarburst")) {
    setPivot(width() / 2, height() / 2);
    // Registration needs a shared pointer to this object, which is not available inside the
    // constructor.
    addEventListener(platform::Event::ADDED_TO_STAGE,
                     [this](platform::Event&) { addAnimatable(sharedAs<platform::Animatable>()); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE,
                     [this](platform::Event&) { removeAnimateable(this); });
}

void SelectedStarburst::advanceTime(double) {
    setRotation(rotation() + 0.4);
}

// Leaves the clock here too, in case it is disposed while still registered.
void SelectedStarburst::dispose() {
    removeAnimateable(this);
    Image::dispose();
}

} // namespace game
