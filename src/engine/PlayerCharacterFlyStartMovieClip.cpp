#include "engine/PlayerCharacterFlyStartMovieClip.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Event.hpp"

#include <cmath>

namespace game {

PlayerCharacterFlyStartMovieClip::PlayerCharacterFlyStartMovieClip(
    std::vector<std::shared_ptr<platform::Texture>> frames)
    : PlayerCharacterMovieClip(std::move(frames), false),
      rocketFlames(std::make_shared<RocketFlamesMovieClip>()) {
    rocketFlames->setPivot(FLAMES_PIVOT_X, 0);
    rocketFlames->pause();
    rocketFlames->setPosition(FLAMES_X, FLAMES_Y);
    setFrameAction(lastFrame(), [this] { onPlayComplete(); });
    // Only the clip's own removal: "removed" of the pet's other children does not reach it.
    removedListener =
        subscribe(platform::Event::REMOVED, [this](platform::Event&) { takeFlamesOff(); });
    leftStageListener = subscribe(platform::Event::REMOVED_FROM_STAGE,
                                  [this](platform::Event&) { takeFlamesOff(); });
}

void PlayerCharacterFlyStartMovieClip::setFlamesPosition(double x, double y) {
    rocketFlames->setPosition(x, y);
}

void PlayerCharacterFlyStartMovieClip::onPlayComplete() {
    if (auto* pet = parent())
        pet->addChildAt(rocketFlames, 0);
    rocketFlames->play();
}

void PlayerCharacterFlyStartMovieClip::takeFlamesOff() {
    rocketFlames->removeFromParent();
}

void PlayerCharacterFlyStartMovieClip::advanceTime(double seconds) {
    PlayerCharacterMovieClip::advanceTime(seconds);
    rocketFlames->advanceTime(seconds);
    if (!rocketFlames->isPlaying())
        return;
    // The pulse follows advances, not time.
    scaleOffset += PULSE_STEP;
    rocketFlames->setScaleY(0.7 + std::abs(std::cos(scaleOffset) * 0.2));
    rocketFlames->setScaleX(0.9 + std::sin(scaleOffset) * 0.2);
}

void PlayerCharacterFlyStartMovieClip::dispose() {
    if (isDisposed())
        return;
    removedListener.reset();
    leftStageListener.reset();
    PlayerCharacterMovieClip::dispose();
    rocketFlames->removeFromParent();
    rocketFlames->dispose();
}

} // namespace game
