/*
 * Covers the scene with a coloured quad and steps its own fade from the clock. start() needs a
 * shared owner, because the fade is handed a shared pointer to the flash.
 */
#include "engine/PlayFlash.hpp"

#include "animation/motion/AlphaMotion.hpp"
#include "engine/PlayPieceSupport.hpp"

namespace game {

PlayFlash::PlayFlash(std::uint32_t color, double hold, double fade)
    : fill(std::make_shared<platform::Quad>(800, 500, color)), hold_(hold), fade_(fade) {
    setTouchable(false);
    fill->setTouchable(false);
    addChild(fill);
}

PlayFlash::~PlayFlash() = default;

void PlayFlash::start() {
    fadeMotion_ = std::make_shared<AlphaMotion>();
    fadeMotion_->setDisplayObject(shared_from_this());
    fadeMotion_->setParameters(0);
    fadeMotion_->setDuration(fade_);
    // The hold is the fade's start delay, so a red flash lasts 0.3 + 0.3 = 0.6 seconds and a white
    // one 0.3.
    fadeMotion_->setStartDelay(hold_);
    PlayPieceSupport::joinClock(*this);
}

void PlayFlash::advanceTime(double seconds) {
    // Before start() and after dispose() there is no fade to step.
    if (!fadeMotion_)
        return;
    fadeMotion_->advanceTime(seconds);
    if (fadeMotion_->getIsComplete()) {
        // Keeps the flash alive until this method returns, even if its parent held the last
        // reference.
        auto keepAlive = shared_from_this();
        removeFromParent(true);
    }
}

void PlayFlash::dispose() {
    if (isDisposed())
        return;
    PlayPieceSupport::leaveClock(this);
    if (fadeMotion_) {
        fadeMotion_->destroy();
        fadeMotion_.reset();
    }
    platform::DisplayObjectContainer::dispose();
}

RedFlash::RedFlash() : PlayFlash(0xFF0000, 0.3, 0.3) {
    fill->setBlendMode(platform::BlendMode::Screen);
}

WhiteFlash::WhiteFlash() : PlayFlash(0xFFFFFF, 0.1, 0.2) {}

} // namespace game
