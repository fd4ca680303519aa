/*
 * Animates the mark from two sources. The pop-in of animateIn() runs on the game's motion list,
 * while advanceTime() drives the colour pulse and the bounce from the clock. The bounce waits for
 * the pop-in to finish; the pulse waits only for setPlayWarning(). arm() must run before the mark
 * gets a parent, because its listeners join and leave the clock as the mark is added and removed.
 */
#include "engine/RocketWarningMessage.hpp"

#include "animation/easing/Elastic.hpp"
#include "animation/motion/Scale2Motion.hpp"
#include "animation/motion/SequenceMotion.hpp"
#include "engine/PlayPieceSupport.hpp"
#include "global/FrameClock.hpp"
#include "platform/display/Event.hpp"
#include "utils/MotionUtil.hpp"

#include <algorithm>

namespace game {

namespace {
// A half of the colour pulse lasts 0.05 s: three fixed steps.
constexpr int PULSE_HALF_STEPS = 3;
} // namespace

RocketWarningMessage::RocketWarningMessage(int textureId, std::uint32_t warningColor)
    : platform::Image(PlayPieceSupport::texture(textureId)), warningColor_(warningColor) {
    setTouchable(false);
    setPivot(100, 49);
}

void RocketWarningMessage::arm() {
    scaleLoopMotion_ = MotionUtil::getScaleBounceLoop(shared_from_this(), 0.08, 0.5);
    addedListener_ = subscribe(platform::Event::ADDED, [this](platform::Event& event) {
        // Events aimed at another object are ignored, and onClock_ prevents joining twice.
        if (event.target() != this || onClock_)
            return;
        onClock_ = true;
        PlayPieceSupport::joinClock(*this);
    });
    removedListener_ = subscribe(platform::Event::REMOVED, [this](platform::Event& event) {
        if (event.target() != this || !onClock_)
            return;
        onClock_ = false;
        PlayPieceSupport::leaveClock(this);
    });
}

void RocketWarningMessage::animateIn() {
    // The caller's scale is the target, so it is read before the small starting scale replaces it.
    const double toX = scaleX();
    const double toY = scaleY();
    setScaleX(0.2);
    setScaleY(0.5);
    auto motion = std::make_shared<Scale2Motion>();
    motion->setDisplayObject(shared_from_this());
    motion->setParameters(toX, toY);
    motion->setDuration(0.4);
    motion->setEaseEquation(Elastic::easeOut);
    // The mark may be released before its pop-in ends; the motion then only ends.
    std::weak_ptr<platform::DisplayObject> weakSelf = shared_from_this();
    motion->setOnComplete([this, weakSelf] {
        if (auto self = weakSelf.lock(); self && !self->isDisposed())
            isAnimatedIn = true;
    });
    popMotion_ = motion;
    addGameMotion(motion);
}

void RocketWarningMessage::setPlayWarning() {
    isWarningPlaying = true;
    setScale(1);
}

void RocketWarningMessage::advanceTime(double) {
    if (isWarningPlaying) {
        // The step runs 1, 2, 3, 1, so the share of the warning colour goes 1/3, 2/3, 1 and back
        // to 1/3.
        pulseStep_ = pulseStep_ % PULSE_HALF_STEPS + 1;
        const double amount = static_cast<double>(pulseStep_) / PULSE_HALF_STEPS;
        setColor(MotionUtil::interpolateColor(0xFFFFFF, warningColor_, amount));
    }
    if (isAnimatedIn && scaleLoopMotion_) {
        // Uses a fixed sixtieth of a second, not the time passed in. The speed climbs from 1 by
        // 0.01 a step and reaches its cap of 3 after about 200 steps.
        scaleLoopMotion_->advanceTime(1.0 / 60.0 * bounceSpeed);
        bounceSpeed = std::min(3.0, bounceSpeed + 0.01);
    }
}

void RocketWarningMessage::dispose() {
    if (isDisposed())
        return;
    PlayPieceSupport::leaveClock(this);
    onClock_ = false;
    if (scaleLoopMotion_) {
        scaleLoopMotion_->destroy();
        scaleLoopMotion_.reset();
    }
    // The game's motion list may still hold the pop-in, so it is destroyed and not just released.
    if (popMotion_) {
        popMotion_->destroy();
        popMotion_.reset();
    }
    platform::Image::dispose();
}

} // namespace game
