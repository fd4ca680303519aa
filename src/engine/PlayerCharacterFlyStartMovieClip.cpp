/*
 * Plays the take-off frames once and, on the last one, puts a flames clip under the pet's other
 * children. The flames belong to this object but hang on its parent, so this clip's advanceTime
 * steps and pulses them, and its removal, its leaving the stage or its dispose takes them off.
 */
#include "engine/PlayerCharacterFlyStartMovieClip.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Event.hpp"

#include <cmath>

namespace game {

PlayerCharacterFlyStartMovieClip::PlayerCharacterFlyStartMovieClip(
    std::vector<std::shared_ptr<platform::Texture>> frames)
    : PlayerCharacterMovieClip(std::move(frames), false),
      rocketFlames_(std::make_shared<RocketFlamesMovieClip>()) {
    rocketFlames_->setPivot(FLAMES_PIVOT_X, 0);
    rocketFlames_->pause();
    rocketFlames_->setPosition(FLAMES_X, FLAMES_Y);
    setFrameAction(lastFrame(), [this] { onPlayComplete(); });
    // Only the clip's own removal: "removed" of the pet's other children does not reach it.
    removedListener_ =
        subscribe(platform::Event::REMOVED, [this](platform::Event&) { takeFlamesOff(); });
    leftStageListener_ = subscribe(platform::Event::REMOVED_FROM_STAGE,
                                   [this](platform::Event&) { takeFlamesOff(); });
}

void PlayerCharacterFlyStartMovieClip::setFlamesPosition(double x, double y) {
    rocketFlames_->setPosition(x, y);
}

void PlayerCharacterFlyStartMovieClip::onPlayComplete() {
    if (auto* pet = parent())
        pet->addChildAt(rocketFlames_, 0);
    rocketFlames_->play();
}

void PlayerCharacterFlyStartMovieClip::takeFlamesOff() {
    rocketFlames_->removeFromParent();
}

void PlayerCharacterFlyStartMovieClip::advanceTime(double seconds) {
    PlayerCharacterMovieClip::advanceTime(seconds);
    // Stands outside the base call, which returns early when paused, so the flames go on burning
    // behind a halted pose.
    rocketFlames_->advanceTime(seconds);
    if (!rocketFlames_->isPlaying())
        return;
    // The pulse follows advances, not time.
    scaleOffset_ += PULSE_STEP;
    // Height swings between 0.7 and 0.9, width between 0.7 and 1.1; the first pulse, at 0.3, gives
    // about 0.89 and 0.96.
    rocketFlames_->setScaleY(0.7 + std::abs(std::cos(scaleOffset_) * 0.2));
    rocketFlames_->setScaleX(0.9 + std::sin(scaleOffset_) * 0.2);
}

void PlayerCharacterFlyStartMovieClip::dispose() {
    if (isDisposed())
        return;
    removedListener_.reset();
    leftStageListener_.reset();
    PlayerCharacterMovieClip::dispose();
    // The flames are the pet's child, so the base teardown does not reach them.
    rocketFlames_->removeFromParent();
    rocketFlames_->dispose();
}

} // namespace game
