/*
 * Builds a two-line tilted sign and pulses its scale while it is on the game's clock. `start`
 * makes the motion once and joins the clock, `advanceTime` then steps it, and `stop` leaves the
 * clock but keeps the motion for a later `start`. The texts set here are placeholders, which the
 * boosting pet overwrites through the public fields.
 */
#include "engine/PlayerBonusDisplayContainer.hpp"

#include "animation/data/constants/MotionRepeatTypes.hpp"
#include "animation/motion/Scale2Motion.hpp"
#include "constants/FontNames.hpp"
#include "constants/WorldConstants.hpp"
#include "engine/PlayPieceSupport.hpp"

namespace game {

namespace {

constexpr double TEXT_WIDTH = 426.35;
constexpr double TEXT_HEIGHT = 72.8;
constexpr double TILT_DEGREES = -7;

std::shared_ptr<platform::TextField> signLine(const char* text, double size, double x, double y) {
    auto field = std::make_shared<platform::TextField>(TEXT_WIDTH, TEXT_HEIGHT, text,
                                                       FontNames::DARORIZU_EFFECTS, size, 0xFFFFFF);
    field->setHAlign(platform::HAlign::Left);
    field->setVAlign(platform::VAlign::Center);
    field->setTouchable(false);
    field->setPosition(x, y);
    field->setRotation(TILT_DEGREES * WorldConstants::DEGREE_RADIANS);
    return field;
}

} // namespace

PlayerBonusDisplayContainer::PlayerBonusDisplayContainer()
    : bonusDistanceText(signLine("+10 Metres!", 26, -71.8, -24.8)),
      totalDistanceText(signLine("100m", 18, -63.25, 2)) {
    setTouchable(false);
    addChild(bonusDistanceText);
    addChild(totalDistanceText);
    // The motion runs towards scale 1, so the larger start scale is what gives the pulse its
    // range.
    setScale(START_SCALE);
}

void PlayerBonusDisplayContainer::start() {
    if (!scaleMotion_) {
        scaleMotion_ = std::make_shared<Scale2Motion>();
        // Needs a shared owner, which does not exist yet in the constructor; hence the motion is
        // made here.
        scaleMotion_->setDisplayObject(shared_from_this());
        scaleMotion_->setParameters(1, 1);
        scaleMotion_->setDuration(PULSE_SECONDS);
        scaleMotion_->setRepeatType(MotionRepeatTypes::INFINITE);
    }
    PlayPieceSupport::joinClock(*this);
}

void PlayerBonusDisplayContainer::stop() {
    PlayPieceSupport::leaveClock(this);
}

void PlayerBonusDisplayContainer::advanceTime(double) {
    if (scaleMotion_)
        scaleMotion_->update();
}

void PlayerBonusDisplayContainer::dispose() {
    if (isDisposed())
        return;
    // Leaves the clock before the motion is destroyed, so no further step is due on a disposed
    // sign.
    stop();
    if (scaleMotion_) {
        scaleMotion_->destroy();
        scaleMotion_.reset();
    }
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
