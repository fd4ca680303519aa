// The pet's fuel tank, boosts and death.
#include "Application.hpp"
#include "GameAudio.hpp"
#include "engine/BoostOverlay.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "engine/PlayerBonusDisplayContainer.hpp"
#include "engine/PlayerCharacterBoostMovieClip.hpp"
#include "engine/TimedBoostOverlay.hpp"
#include "engine/constants/PlayerCharacterStates.hpp"
#include "profile/SaturatingAdd.hpp"
#include "utils/Random.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
using States = PlayerCharacterStates;
constexpr double WORLD_MIDDLE = 270;
} // namespace

void Player::refreshFuelState(Game& game) {
    isFuelEmpty = false;
    // A refill that still leaves a fifth or less keeps the low flag set, so the warning is not
    // repeated. A pet without a tank is not marked low.
    isFuelLow = totalFuel > 0 && fuelRatio() <= 0.2;
    if (game.hooks.setFuelBarValue)
        game.hooks.setFuelBarValue(fuelRatio());
}

void Player::giveFuel(int quarters) {
    Game* game = Game::instance;
    if (!game)
        return;
    if (game->hooks.showPopup)
        game->hooks.showPopup(GameHooks::Popup::FuelTanksCooled, x() + 150, y());
    // Adds quarters of the whole tank, not of what is left: with a tank of 80 and 20 remaining, 2
    // quarters give 60. More than the tank holds is lost.
    fuel = std::min(totalFuel, fuel + totalFuel * quarters / 4.0);
    refreshFuelState(*game);
}

void Player::giveBoost(const std::string& boostType, int frames, bool fromCannon) {
    Game* game = Game::instance;
    // A dead pet plays out its explosion: no boost, no overlay over it.
    if (!game || dead)
        return;
    boost = frames;
    // A boost taken during another one replaces it: the frame count starts afresh and the old
    // overlay plays its exit beside the new one.
    if (currentOverlay_)
        retireOverlay(std::move(currentOverlay_));
    if (game->hooks.makeBoostOverlay)
        currentOverlay_ = game->hooks.makeBoostOverlay(boostType);
    // An overlay must exist, because its exit is what takes the pet out of the BOOST state in
    // `overlayFrame`.
    if (!currentOverlay_)
        currentOverlay_ = std::make_shared<TimedBoostOverlay>();
    currentOverlay_->animateIn();
    fuel = std::min(totalFuel, fuel + totalFuel * 0.125);
    refreshFuelState(*game);
    // Cancels the offset of the game, so the overlay stays fixed on the screen while the world
    // scrolls.
    currentOverlay_->setPosition(-game->x(), -game->y());
    game->addChild(currentOverlay_);
    // Adding the pet after the overlay draws it in front.
    game->addChild(shared_from_this());
    // A cannon shot skips the lead-in of the clip and travels from the first frame. With the state
    // already BOOST, `boostFrame` does not record a new start distance.
    if (fromCannon) {
        setState(States::BOOST);
        if (boostClip) {
            boostClip->gotoAndStop(PlayerCharacterBoostMovieClip::BOOSTING_FRAME);
            boostClip->sendFrameUpdate();
        }
    }
    ++Application::boosts;
    addSaturating(Application::boostsTotal, 1);
}

void Player::retireOverlay(std::shared_ptr<BoostOverlay> overlay) {
    if (!overlay)
        return;
    overlay->animateOut();
    leavingOverlays_.push_back(std::move(overlay));
    // The push shook the scene; nothing shakes it once that boost's overlay goes.
    if (Game* game = Game::instance; game && game->parent())
        game->parent()->setPosition(0, 0);
}

// Hands over ownership, with the older leaving overlays first and the current one last. This pet
// keeps none, so its `dispose` does not remove them.
std::vector<std::shared_ptr<BoostOverlay>> Player::releaseOverlays() {
    auto overlays = std::move(leavingOverlays_);
    leavingOverlays_.clear();
    if (currentOverlay_)
        overlays.push_back(std::move(currentOverlay_));
    currentOverlay_.reset();
    return overlays;
}

void Player::takeOverOverlays(std::vector<std::shared_ptr<BoostOverlay>> overlays) {
    for (auto& overlay : overlays)
        retireOverlay(std::move(overlay));
}

void Player::followLeavingOverlays(Game& game) {
    if (leavingOverlays_.empty())
        return;
    // Finished overlays are moved to a list of their own before removal, so the member list holds
    // just those still on their way out.
    auto out = std::stable_partition(leavingOverlays_.begin(), leavingOverlays_.end(),
                                     [](const auto& overlay) { return !overlay->isAnimatedOut(); });
    std::vector<std::shared_ptr<BoostOverlay>> done(
        std::make_move_iterator(out), std::make_move_iterator(leavingOverlays_.end()));
    leavingOverlays_.erase(out, leavingOverlays_.end());
    for (auto& overlay : done)
        overlay->removeFromParent(true);
    for (auto& overlay : leavingOverlays_)
        overlay->setPosition(-game.x(), -game.y());
}

// Marks the pet dead even without a game; the explosion itself is played by `deathSequence` from
// `advanceTime`.
void Player::explode() {
    Game* game = Game::instance;
    dead = true;
    if (game && game->hooks.showPopup)
        game->hooks.showPopup(GameHooks::Popup::Exploded, x() + 150, y());
    onDead();
}

// One frame of the boost, returning true on the last one, when the count reaches 0.
bool Player::boostFrame(Game& game) {
    if (state != States::BOOST) {
        startBoostDistance_ = static_cast<int>(std::floor(x() / game.distanceSize));
        setState(States::BOOST);
    }
    --boost;
    grav_ = 0;
    // Closes a fifth of the gap to the middle each frame: from y 170 to 190, then to 206.
    setY(y() + (WORLD_MIDDLE - y()) / 5);
    auto* scene = game.parent();
    // The pet does not travel until the clip has reached its boosting frame, though the count
    // already runs down.
    if (currentClip &&
        currentClip->currentFrame() == PlayerCharacterBoostMovieClip::BOOSTING_FRAME) {
        if (!GameAudio::boostChannel)
            GameAudio::playSfxBoost();
        if (auto sign = std::dynamic_pointer_cast<PlayerBonusDisplayContainer>(
                getChildByName(PlayerCharacterBoostMovieClip::BONUS_DISTANCE_NAME))) {
            const auto metres = static_cast<long long>(Application::distance);
            sign->bonusDistanceText->setText("+" + std::to_string(metres - startBoostDistance_) +
                                             "Meters!");
            sign->totalDistanceText->setText("TOTAL: " + std::to_string(metres) + "m");
        }
        double speed = 25;
        // With no coins collected yet the push depends on the cannon value: 0 gives 15 and 1 gives
        // 25. The last frames, with a count below 5, use 25 in either case.
        if (Application::coins == 0 && boost >= 5)
            speed = 15 + 10 * Application::cannon;
        setX(x() + speed);
        if (scene) {
            auto& random = Random::instance();
            const double shakeX = random.getNumber() * 5 - random.getNumber() * 5;
            const double shakeY = random.getNumber() * 5 - random.getNumber() * 5;
            scene->setPosition(shakeX, shakeY);
        }
    }
    // Done while one boost frame is left, before the pet glides out and can be hurt by tiles
    // again.
    if (boost == 1)
        game.clearAhead();
    if (boost == 0) {
        GameAudio::stopSfxBoost();
        if (currentOverlay_)
            currentOverlay_->animateOut();
        if (currentClip)
            currentClip->play();
        if (scene)
            scene->setPosition(0, 0);
        // The speed the glide in `overlayFrame` starts from: 30, or without coins 10 for a cannon
        // value of 0 and 30 for 1.
        slowSpeed_ = Application::coins == 0 ? 10 + 20 * Application::cannon : 30;
        return true;
    }
    return false;
}

bool Player::overlayFrame(Game& game) {
    currentOverlay_->setPosition(-game.x(), -game.y());
    if (game.contains(currentOverlay_.get())) {
        // Loses a tenth per frame and drops the fraction, so 30 runs 27, 24, 21, 18. The
        // truncation also brings it to exactly 0, since 1 becomes 0.9 and then 0.
        slowSpeed_ = static_cast<int>(slowSpeed_ - slowSpeed_ / 10.0);
        setX(x() + slowSpeed_);
    }
    if (!currentOverlay_->isAnimatedOut())
        return false;
    // Gives the pet back to `move`, falling, once the overlay has played its exit.
    setState(States::FLY_END);
    Application::boostDist +=
        static_cast<int>(std::floor(Application::distance - startBoostDistance_));
    // The total so far is the cannon's share when this was the first boost of the play.
    if (Application::boosts == 1)
        Application::cannonBoostDist = Application::boostDist;
    // The member is emptied before the overlay is removed, so the pet no longer refers to it
    // during disposal.
    auto leaving = std::move(currentOverlay_);
    currentOverlay_.reset();
    leaving->removeFromParent(true);
    if (!Application::tut2) {
        if (game.hooks.showInstruction)
            game.hooks.showInstruction(GameHooks::Instruction::Controls);
        Application::tut2 = true;
        return true;
    }
    return false;
}

void Player::onFuelLow(Game& game) {
    isFuelLow = true;
    const auto& hooks = game.hooks;
    if (hooks.showFuelLowMessage)
        hooks.showFuelLowMessage();
    if (!game.isLastPet())
        game.showNextPetOption();
    // One instruction is shown at most. The swap hint also marks the fuel hint as seen, so that
    // one does not follow at a later warning.
    if (!Application::tut8 && game.hasMultiplePets() && !game.isLastPet()) {
        if (hooks.showInstruction)
            hooks.showInstruction(GameHooks::Instruction::SwapPets);
        Application::tut8 = true;
        Application::tut1 = true;
    } else if (!Application::tut1) {
        if (hooks.showInstruction)
            hooks.showInstruction(GameHooks::Instruction::Fuel);
        Application::tut1 = true;
    }
}

void Player::onFuelEmpty(Game& game) {
    if (game.hooks.showFuelEmptyMessage)
        game.hooks.showFuelEmptyMessage();
    if (game.hooks.showExplodingMessage)
        game.hooks.showExplodingMessage(*this);
    isFuelEmpty = true;
}

bool Player::deathSequence(Game& game) {
    // Runs once, on the first dead frame: entering DEATH restarts nothing on the frames after it.
    if (state != States::DEATH) {
        if (Application::loopJetPack) {
            GameAudio::stopSfxJetPack();
            Application::loopJetPack = false;
        }
        if (Application::loopSlide) {
            GameAudio::stopSfxSlide();
            Application::loopSlide = false;
        }
        if (game.hooks.playSound)
            game.hooks.playSound("sfx_explosion", 0.6);
        game.addRedFlash();
        setState(States::DEATH);
    }
    // The pet is removed and disposed before the game is told. The true result makes `advanceTime`
    // return without touching the pet again.
    if (state == States::DEATH && deathClip && deathClip->isComplete()) {
        removeFromParent();
        dispose();
        game.gameOver();
        return true;
    }
    return false;
}

void Player::dispose() {
    // Both the death sequence and an owner may dispose the pet, so a second call does nothing.
    if (disposed_)
        return;
    disposed_ = true;
    GameAudio::stopSfxJetPack();
    GameAudio::stopSfxSlide();
    GameAudio::stopSfxBoost();
    Application::loopJetPack = false;
    Application::loopSlide = false;
    // Overlays not handed to a pet taking over go with this one.
    for (auto& overlay : releaseOverlays())
        overlay->removeFromParent(true);
    // Clips that are not on show have no parent, so the base `dispose` would not reach them.
    for (auto* clip : {&runningClip, &flyStartClip, &flyEndClip, &slidingClip, &boostClip,
                       &landingClip, &deathClip})
        if (*clip)
            (*clip)->display()->dispose();
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
