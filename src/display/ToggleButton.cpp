/*
 * Keeps an on/off flag that taps flip and code can set, calling invalidate after each change.
 */
#include "display/ToggleButton.hpp"

namespace game {

// Calls invalidate even when the value stays the same.
void ToggleButton::setToggled(bool value) {
    isToggled = value;
    invalidate();
}

void ToggleButton::onTouchReleaseInside() {
    DefaultButton::onTouchReleaseInside();
    onToggle();
}

void ToggleButton::onToggle() {
    isToggled = !isToggled;
    invalidate();
}

} // namespace game
