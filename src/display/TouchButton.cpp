#include "display/TouchButton.hpp"

#include "platform/display/TouchEvent.hpp"

namespace game {

namespace {

TouchRecord recordOf(const platform::Touch& touch) {
    return {touch.id(), touch.globalX(), touch.globalY()};
}

void call(const std::function<void()>& callback) {
    if (callback) {
        // A copy: the callback may replace itself or dispose the button.
        const std::function<void()> running = callback;
        running();
    }
}

} // namespace

TouchButton::TouchButton() {
    addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) { onTouch(e); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE,
                     [this](platform::Event& e) { onRemovedFromStage(e); });
}

TouchButton::~TouchButton() = default;

void TouchButton::init() {
    const platform::Rectangle content = getBounds(this);
    hitAreaRect = {content.x - hitAreaPadding.x, content.y - hitAreaPadding.y,
                   content.width + hitAreaPadding.x * 2, content.height + hitAreaPadding.y * 2};
}

void TouchButton::setEnabled(bool value) {
    setTouchable(value);
    setAlpha(value ? 1 : 0.3);
}

std::shared_ptr<platform::DisplayObject> TouchButton::hitTest(platform::Point local) {
    if (!visible() || !touchable() || !hitTestMask(local) || !hitAreaRect.contains(local)) {
        return nullptr;
    }
    return shared_from_this();
}

void TouchButton::onTouch(platform::Event& event) {
    auto* touchEvent = dynamic_cast<platform::TouchEvent*>(&event);
    if (touchEvent == nullptr) {
        return;
    }
    const auto touch = touchEvent->getTouch(*this);
    if (!touch) {
        return;
    }
    switch (touch->phase()) {
    case platform::TouchPhase::Began:
        onTouchStarted(recordOf(*touch));
        break;
    case platform::TouchPhase::Moved:
        // Only kept, so that a removal mid-touch knows where the finger was.
        if (isTouching && touch->id() == lastTouch.id) {
            lastTouch = recordOf(*touch);
        }
        break;
    case platform::TouchPhase::Ended:
    case platform::TouchPhase::Cancelled:
        // A touch already ended by a removal from the stage does not end twice.
        if (isTouching) {
            TouchRecord ended = recordOf(*touch);
            ended.cancelled = touch->phase() == platform::TouchPhase::Cancelled;
            onTouchEnded(ended);
        }
        break;
    case platform::TouchPhase::Stationary:
        break;
    }
}

void TouchButton::onRemovedFromStage(platform::Event& event) {
    // Taken away under a resting finger (its screen torn down, Home, a scene change): the
    // touch ends, but nobody lifted a finger on the button, so it is no tap. A tap here
    // would act for a screen that is going: open a panel over the next, buy something.
    if (event.target() == this && isTouching) {
        TouchRecord ended = lastTouch;
        ended.cancelled = true;
        onTouchEnded(ended);
    }
}

void TouchButton::onTouchStarted(const TouchRecord& touch) {
    isTouching = true;
    lastTouch = touch;
    call(onTouchStart_);
}

void TouchButton::onTouchEnded(const TouchRecord& touch) {
    isTouching = false;
    lastTouch = touch;
    if (!touch.cancelled && getTouchWithinBounds(touch)) {
        onTouchReleaseInside();
    }
    call(onTouchEnd_);
}

void TouchButton::onTouchReleaseInside() {
    call(onTapped_);
}

bool TouchButton::getTouchWithinBounds(const TouchRecord& touch) const {
    const platform::Point local = globalToLocal({touch.globalX, touch.globalY});
    return hitAreaRect.contains(local);
}

void TouchButton::dispose() {
    DisplayObjectContainer::dispose();
    onTapped_ = nullptr;
    onTouchStart_ = nullptr;
    onTouchEnd_ = nullptr;
    hitAreaRect = {};
    hitAreaPadding = {};
    isTouching = false;
}

} // namespace game
