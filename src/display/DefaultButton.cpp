/*
 * Turns touches into press feedback. A touch start or end passes through onRollOver or onRollOut
 * to startFeedback, which replaces the running feedback with a new group of two motions, one for
 * tint and one for scale. The tint motion's update writes tintValue and colours the pictures, and
 * the next feedback starts from that value. dispose takes a feedback still held off the motion
 * engine.
 */
#include "display/DefaultButton.hpp"

#include "animation/easing/Back.hpp"
#include "animation/easing/Elastic.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/NumberMotion.hpp"
#include "animation/motion/Scale2Motion.hpp"
#include "display/UiKitServices.hpp"
#include "global/FrameClock.hpp"
#include "utils/DisplayUtil.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

// Feedback scales are worked out from currentScale, not from the scale on display, so repeated
// presses do not add up: at 0.8 a press goes to 0.76 and the release returns to 0.8.
void DefaultButton::setScale(double value) {
    currentScale = value;
    DisplayObject::setScale(value);
}

void DefaultButton::onTouchStarted(const TouchRecord& touch) {
    TouchButton::onTouchStarted(touch);
    UiKitServices::playSfx("sfx_buttonRollover", 1);
    onRollOver();
}

void DefaultButton::onTouchEnded(const TouchRecord& touch) {
    TouchButton::onTouchEnded(touch);
    onRollOut();
}

void DefaultButton::onTouchReleaseInside() {
    TouchButton::onTouchReleaseInside();
    UiKitServices::playSfx("sfx_btnPress", 1);
}

void DefaultButton::onRollOver() {
    startFeedback(PRESSED_TINT, true);
}

void DefaultButton::onRollOut() {
    startFeedback(NO_TINT, false);
}

void DefaultButton::startFeedback(std::uint32_t toColor, bool pressing) {
    // A touch ending after dispose must not put a new motion on the engine.
    if (isDisposed()) {
        return;
    }
    // The tint reached so far, so a release in mid-press fades back from there without a jump.
    const std::uint32_t startColor = tintValue;
    if (animateMotion) {
        removeMotion(animateMotion);
    }
    // Collected once per feedback; a picture added midway is left out until the next one.
    const auto images = getTintableChildren();
    const std::weak_ptr<DisplayObject> self = weak_from_this();

    auto tint = std::make_shared<NumberMotion>();
    tint->setParameters(0, 1);
    tint->setDuration(0.1);
    tint->setEaseEquation(pressing ? static_cast<const IEase&>(Quadratic::easeOut)
                                   : static_cast<const IEase&>(Quadratic::easeIn));
    // A raw pointer, since a shared one held by the motion's own callback would form a cycle and
    // keep it alive.
    const NumberMotion* tintRaw = tint.get();
    tint->setOnUpdate([self, tintRaw, images, startColor, toColor] {
        // The weak handle makes the callback do nothing once the button is gone.
        if (const auto object = self.lock()) {
            auto& button = static_cast<DefaultButton&>(*object);
            button.tintValue =
                MotionUtil::interpolateColor(startColor, toColor, tintRaw->getCurrentValue());
            setImagesColor(images, button.tintValue);
        }
    });
    tint->setOnComplete([self, images, pressing] {
        if (const auto object = self.lock()) {
            const auto& button = static_cast<const DefaultButton&>(*object);
            setImagesColor(images, pressing ? PRESSED_TINT : button.tintValue);
        }
    });

    auto scale = std::make_shared<Scale2Motion>();
    scale->setDisplayObject(shared_from_this());
    scale->setDuration(0.2);
    if (pressing) {
        scale->setParameters(currentScale * 0.95, currentScale * 0.95);
        scale->setEaseEquation(Back::easeOut);
    } else {
        scale->setParameters(currentScale, currentScale);
        scale->setEaseEquation(Elastic::easeIn);
        // A period this long against 0.2 s leaves no swing: a late snap back.
        scale->setEaseParams(0, 400);
    }

    animateMotion = std::make_shared<GroupMotion>();
    animateMotion->add(tint);
    animateMotion->add(scale);
    addMotion(animateMotion);
}

void DefaultButton::setImagesColor(
    const std::vector<std::weak_ptr<platform::DisplayObject>>& images, std::uint32_t color) {
    for (const auto& image : images) {
        if (const auto object = image.lock()) {
            DisplayUtil::setTint(*object, color);
        }
    }
}

std::vector<std::weak_ptr<platform::DisplayObject>> DefaultButton::getTintableChildren() {
    std::vector<std::shared_ptr<platform::DisplayObject>> found;
    DisplayUtil::getTintableChildren(*this, found);
    // Weak: a running feedback does not keep removed pictures alive.
    return {found.begin(), found.end()};
}

void DefaultButton::dispose() {
    TouchButton::dispose();
    if (animateMotion) {
        removeMotion(animateMotion);
        animateMotion.reset();
    }
    removeMotionObject(this);
}

} // namespace game
