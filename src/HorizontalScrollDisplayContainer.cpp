#include "HorizontalScrollDisplayContainer.hpp"

#include "events/EventNames.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"

#include <cmath>

namespace game {

HorizontalScrollDisplayContainer::HorizontalScrollDisplayContainer() {
    addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) { onTouch(e); });
}

void HorizontalScrollDisplayContainer::onTouch(platform::Event& event) {
    auto* touchEvent = dynamic_cast<platform::TouchEvent*>(&event);
    const auto touch = touchEvent ? touchEvent->getTouch(*this) : nullptr;
    if (!touch) {
        return;
    }
    if (touch->phase() == platform::TouchPhase::Began) {
        startPoint_ = {touch->globalX(), touch->globalY()};
    } else if (touch->phase() == platform::TouchPhase::Moved) {
        const double dx = touch->globalX() - startPoint_.x;
        if (std::abs(dx) > SWIPE_DISTANCE) {
            startPoint_ = {touch->globalX(), touch->globalY()};
            // A swipe is never also a tap on the button it began on, which the page may
            // bring back under the finger.
            if (auto* root = stage()) {
                root->claimTouch(*touch, shared_from_this());
            }
            dispatchEventWith(dx < 0 ? EventNames::SWIPE_LEFT : EventNames::SWIPE_RIGHT);
        }
    }
}

} // namespace game
