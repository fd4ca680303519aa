/*
 * Ties two effects on the pet to the frames of this clip. Joining a parent arms it, reaching frame
 * 10 spends that arming on one fire and one bonus display, and frame 11, removal or leaving the
 * stage takes them off. The effects are children of the pet, not of this clip, and are found again
 * by name.
 */
#include "engine/PlayerCharacterBoostMovieClip.hpp"

#include "engine/PlayerBonusDisplayContainer.hpp"
#include "engine/PlayerBoostFire.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Event.hpp"

namespace game {

namespace {
constexpr double BONUS_X = 165;
constexpr double BONUS_Y = 30;
constexpr double FIRE_X = -43;
constexpr double FIRE_Y = 48;
} // namespace

PlayerCharacterBoostMovieClip::PlayerCharacterBoostMovieClip(
    std::vector<std::shared_ptr<platform::Texture>> frames)
    : PlayerCharacterMovieClip(std::move(frames), false) {
    setFrameAction(BOOSTING_FRAME, [this] { onBoosting(); });
    setFrameAction(BOOSTING_ENDED_FRAME, [this] { onBoostingEnded(); });
    // Armed on joining the pet rather than the stage, so the pose holds on frame 10
    // also for a pet that is not shown.
    addedListener_ = subscribe(platform::Event::ADDED, [this](platform::Event& event) {
        if (event.target() == this)
            arm();
    });
    removedListener_ = subscribe(platform::Event::REMOVED, [this](platform::Event& event) {
        if (event.target() == this)
            takeEffectsOff();
    });
    leftStageListener_ = subscribe(platform::Event::REMOVED_FROM_STAGE,
                                   [this](platform::Event&) { takeEffectsOff(); });
}

void PlayerCharacterBoostMovieClip::arm() {
    armed_ = true;
}

// A jump calls onBoosting directly; if the frame action ran for it too, the second call would find
// armed_ false and only pause.
void PlayerCharacterBoostMovieClip::gotoAndPlay(int frame) {
    PlayerCharacterMovieClip::gotoAndPlay(frame);
    if (frame == BOOSTING_FRAME)
        onBoosting();
}

void PlayerCharacterBoostMovieClip::gotoAndStop(int frame) {
    PlayerCharacterMovieClip::gotoAndStop(frame);
    if (frame == BOOSTING_FRAME)
        onBoosting();
}

void PlayerCharacterBoostMovieClip::onBoosting() {
    // Pausing comes before the checks, so the pose holds even when unarmed or without a parent.
    pause();
    auto* pet = parent();
    if (!armed_ || !pet)
        return;
    armed_ = false;
    auto display = std::make_shared<PlayerBonusDisplayContainer>();
    display->setName(BONUS_DISTANCE_NAME);
    display->setPosition(BONUS_X, BONUS_Y);
    display->start();
    auto fire = std::make_shared<PlayerBoostFire>();
    fire->setName(BOOST_FIRE_NAME);
    fire->setPosition(FIRE_X, FIRE_Y);
    fire->start();
    pet->addChild(display);
    // Index 0 draws the fire beneath the pet's other children, while the display was added on top.
    pet->addChildAt(fire, 0);
}

void PlayerCharacterBoostMovieClip::onBoostingEnded() {
    takeEffectsOff();
}

void PlayerCharacterBoostMovieClip::takeEffectsOff() {
    auto* pet = parent();
    if (!pet)
        return;
    // A name not found is skipped, so a second call, as when removal also leaves the stage,
    // changes nothing.
    for (const char* name : {BOOST_FIRE_NAME, BONUS_DISTANCE_NAME})
        if (auto effect = pet->getChildByName(name))
            effect->removeFromParent(true);
}

void PlayerCharacterBoostMovieClip::dispose() {
    if (isDisposed())
        return;
    // The lambdas hold a bare this, so the listeners go before the base teardown starts.
    addedListener_.reset();
    removedListener_.reset();
    leftStageListener_.reset();
    PlayerCharacterMovieClip::dispose();
}

} // namespace game
