/*
 * Frames the play with two black bands, fills it with moving streaks and opens with a short white
 * flash. The bands are children of the scene layer while streaks and flash belong to the overlay,
 * so the exit and dispose have to remove the bands themselves. On the game's clock the overlay
 * passes time on to its juggler, which drives the streaks. Once animatingOut_ is set, neither a
 * second exit nor a late entrance can start.
 */
#include "messages/OverlayBoostMessage.hpp"

#include "animation/motion/DelayMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "engine/Game.hpp"
#include "engine/particles/BoostParticle.hpp"
#include "global/FrameClock.hpp"
#include "messages/InPlayLayers.hpp"
#include "utils/MotionUtil.hpp"
#include "utils/Random.hpp"

namespace game {

namespace {
// More than the bands' height of 85, so they start out of view: the top band begins at bounds.y -
// 205 and its lower edge is at bounds.y - 120.
constexpr double BAND_TRAVEL = 200;
constexpr double WHITE_FLASH_ALPHA = 0.4;
} // namespace

OverlayBoostMessage::OverlayBoostMessage()
    : topBand(std::make_shared<platform::Quad>(810, 85, 0x000000)),
      bottomBand(std::make_shared<platform::Quad>(810, 85, 0x000000)),
      whiteFlash(std::make_shared<platform::Quad>(800, 600, 0xFFFFFF)) {
    setTouchable(false);
    const platform::Rectangle& bounds = getScreenBounds();
    // At rest the top band reaches from 5 above the visible area to 80 inside it; the bottom band
    // shows 75 and runs 10 past the edge. With x -5 and width 810 each band also overlaps a stage
    // 800 wide by 5 on both sides.
    topBandY_ = bounds.y - 5;
    bottomBandY_ = bounds.y + bounds.height - 75;
    topBand->setPosition(-5, topBandY_);
    bottomBand->setPosition(-5, bottomBandY_);
    topBand->setTouchable(false);
    bottomBand->setTouchable(false);
    // Without a scene layer the bands stay parentless, and coveredTop then falls back to the base
    // class.
    if (auto scene = gameSceneLayer()) {
        scene->addChild(topBand);
        scene->addChild(bottomBand);
    }
    addChild(effectContainer);
    whiteFlash->setAlpha(WHITE_FLASH_ALPHA);
    addChild(whiteFlash);
}

double OverlayBoostMessage::coveredTop() const {
    const auto& band = getTopBand();
    // Read from the band's current y, so the value follows the slide; at rest with bounds.y 0 it
    // is -5 + 85 = 80.
    return band->parent() ? band->y() + band->height() : BoostOverlay::coveredTop();
}

void OverlayBoostMessage::addStreaks() {
    auto& random = Random::instance();
    double row = 10;
    // Rows lie 15 to 25 apart, which gives between 32 and 53 streaks. The limit is tested before
    // the step, so the last row may fall a little beyond 800: from 799 it can reach 824.
    while (row < 800) {
        row += random.getNumberRange(15, 25);
        auto streak = std::make_shared<BoostParticle>();
        streak->setPosition(random.getNumberRange(100, 950), row);
        streak->onStart();
        juggler->add(streak);
        effectContainer->addChild(streak);
    }
}

void OverlayBoostMessage::animateIn() {
    if (animatingOut_ || isDisposed()) {
        return;
    }
    auto entrance = std::make_shared<GroupMotion>();
    entrance->setObject(this);
    topBand->setY(topBandY_ - BAND_TRAVEL);
    bottomBand->setY(bottomBandY_ + BAND_TRAVEL);
    entrance->add(MotionUtil::getSlideY(topBand, topBandY_, 0.3));
    entrance->add(MotionUtil::getSlideY(bottomBand, bottomBandY_, 0.3));
    auto flashEnd = std::make_shared<DelayMotion>();
    flashEnd->setStartDelay(0.1);
    // The flash goes at 0.1 while the bands slide on until 0.3. The weak pointer keeps this
    // callback from holding the quad alive.
    flashEnd->setOnComplete([flash = std::weak_ptr<platform::Quad>(whiteFlash)] {
        if (auto quad = flash.lock()) {
            quad->removeFromParent(true);
        }
    });
    entrance->add(flashEnd);
    addGameMotion(entrance);
    addToGameClock(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
}

void OverlayBoostMessage::animateOut() {
    if (animatingOut_ || isDisposed()) {
        return;
    }
    animatingOut_ = true;
    // Same key and kind as the entrance: an exit during the entrance takes its place.
    auto exit = std::make_shared<GroupMotion>();
    exit->setObject(this);
    // Measured from where the band is now, not from its resting place, so an exit during the
    // entrance carries on without a jump: a top band at -105 heads for -305.
    exit->add(MotionUtil::getSlideY(topBand, topBand->y() - BAND_TRAVEL, 0.3));
    exit->add(MotionUtil::getSlideY(bottomBand, bottomBand->y() + BAND_TRAVEL, 0.3));
    exit->setOnComplete([self = weak_from_this(), this] {
        if (self.lock()) {
            onAnimateOutComplete();
        }
    });
    addGameMotion(exit);

    // Streaks and clock stop at once, and the player's depth is set now too; only the bands take
    // time to leave.
    removeFromGameClock(this);
    juggler->clear();
    effectContainer->removeFromParent(true);
    if (Game::instance) {
        Game::instance->setPlayerAtDepth();
    }
}

void OverlayBoostMessage::onAnimateOutComplete() {
    // Just the bands are removed here; the overlay stays on its parent with animatedOut_ set.
    animatedOut_ = true;
    topBand->removeFromParent(true);
    bottomBand->removeFromParent(true);
}

void OverlayBoostMessage::advanceTime(double seconds) {
    if (!isDisposed()) {
        juggler->advanceTime(seconds);
    }
}

void OverlayBoostMessage::dispose() {
    if (isDisposed()) {
        return;
    }
    removeFromGameClock(this);
    // Dropping the motions first keeps the exit's completion from running on a disposed overlay.
    removeGameMotionObject(this);
    juggler->clear();
    // The bands lie on the scene, not in the overlay.
    topBand->removeFromParent(true);
    bottomBand->removeFromParent(true);
    BoostOverlay::dispose();
}

} // namespace game
