/*
 * Follows one pet frame by frame, showing the rounded time left and tinting the pet and its hat.
 * Each step first checks whether the countdown is called off, then whether it has ended, and adds
 * time last. Both endings remove and dispose the message.
 */
#include "messages/PlayerExplodingMessage.hpp"

#include "constants/FontNames.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "messages/InPlayLayers.hpp"
#include "utils/MotionUtil.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// The tint climbs from white to red in 0.2 s and starts again from white.
constexpr int RAMP_FRAMES = 12;
// Counted seconds per second of play: 3 / 1.5 gives 2 s.
constexpr double COUNT_SPEED = 1.5;
// Sums of frame steps miss a whole number by a rounding error.
constexpr double EPSILON = 1e-9;
} // namespace

PlayerExplodingMessage::PlayerExplodingMessage()
    : timeTextField_(
          std::make_shared<platform::TextField>(60, 30, "3", FontNames::DARORIZU_EFFECTS, 24)) {
    setTouchable(false);
    timeTextField_->setPivot(30, 15);
    timeTextField_->setY(-75);
    addChild(timeTextField_);
    if (Game::instance) {
        player_ = Game::instance->currentPlayer;
        if (auto pet = player_.lock()) {
            hat_ = pet->hat;
            setPosition(pet->x(), pet->y());
        }
    }
    addEventListener(platform::Event::ADDED, [this](platform::Event&) {
        if (!isDisposed()) {
            addToGameClock(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
        }
    });
}

void PlayerExplodingMessage::tintPet(Player* pet, std::uint32_t color) {
    if (pet && pet->currentClip) {
        pet->currentClip->setTint(color);
    }
    if (auto picture = hat_.lock()) {
        picture->setColor(color);
    }
}

void PlayerExplodingMessage::advanceTime(double seconds) {
    if (isDisposed()) {
        return;
    }
    // Removal below can drop the last owner, so this keeps the message alive until the method
    // returns.
    auto keepAlive = shared_from_this();
    rampFrame_ = (rampFrame_ + 1) % RAMP_FRAMES;
    // Dividing by 11 makes the last frame of the ramp, 11, full red; frame 0 is white.
    currentColor_ = MotionUtil::interpolateColor(WHITE, RED, rampFrame_ / double(RAMP_FRAMES - 1));

    double remaining = std::max(0.0, totalTime - passedTime);
    if (remaining < EPSILON) {
        remaining = 0;
    }
    // Rounds to the nearest whole number: 2.5 shows 3 and 2.4 shows 2.
    timeTextField_->setText(std::to_string(static_cast<int>(std::floor(remaining + 0.5))));

    const auto pet = player_.lock();
    if (pet) {
        setPosition(pet->x(), pet->y());
    }
    // White takes the flash off a pet that is saved or dead. With the pet gone, the hat is still
    // reset if it exists.
    if (!pet || pet->dead || pet->fuel > 0 || pet->boost > 0) {
        tintPet(pet.get(), WHITE);
        removeAndDispose();
        return;
    }
    if (remaining == 0) {
        // The message is disposed before explode() runs, so it is already off the clock by then.
        removeAndDispose();
        tintPet(pet.get(), RED);
        pet->explode();
        return;
    }
    tintPet(pet.get(), currentColor_);
    passedTime += seconds * COUNT_SPEED;
}

void PlayerExplodingMessage::removeAndDispose() {
    removeFromParent(true);
    dispose();
}

void PlayerExplodingMessage::dispose() {
    if (isDisposed()) {
        return;
    }
    removeFromGameClock(this);
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
