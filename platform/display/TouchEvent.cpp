/*
 * Answers which of the event's touches fall on a given object and phase, asking
 * Touch::isTouching() and handing out the shared records, not copies.
 */
#include "platform/display/TouchEvent.hpp"

#include "platform/display/DisplayObject.hpp"

namespace platform {

TouchEvent::TouchEvent(std::vector<std::shared_ptr<Touch>> touches)
    : Event(TOUCH, true), touches_(std::move(touches)) {}

std::shared_ptr<Touch> TouchEvent::getTouch(const DisplayObject& object,
                                            std::optional<TouchPhase> phase) const {
    // List order decides between several matches, so a touch that changed comes before the
    // Stationary ones.
    for (const auto& touch : touches_) {
        if ((!phase || touch->phase() == *phase) && touch->isTouching(object)) {
            return touch;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Touch>> TouchEvent::getTouches(const DisplayObject& object,
                                                           std::optional<TouchPhase> phase) const {
    std::vector<std::shared_ptr<Touch>> result;
    for (const auto& touch : touches_) {
        // The phase is compared first, which spares the climb through the parents.
        if ((!phase || touch->phase() == *phase) && touch->isTouching(object)) {
            result.push_back(touch);
        }
    }
    return result;
}

} // namespace platform
