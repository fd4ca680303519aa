/*
 * Turns a finished touch on a coloured rectangle into one callback, with touch events and direct
 * calls both going through the same tap method.
 */
#include "scenes/TapArea.hpp"

#include "platform/display/TouchEvent.hpp"

namespace game {

TapArea::TapArea(double width, double height, std::uint32_t color, std::function<void()> onTap)
    : Quad(width, height, color), onTap_(std::move(onTap)) {
    addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& event) {
        auto* touchEvent = dynamic_cast<platform::TouchEvent*>(&event);
        if (touchEvent && touchEvent->getTouch(*this, platform::TouchPhase::Ended)) {
            tap();
        }
    });
}

void TapArea::tap() {
    // A copy: the tap may dispose this area.
    auto onTap = onTap_;
    // An area made without a callback ignores its taps.
    if (onTap) {
        onTap();
    }
}

} // namespace game
