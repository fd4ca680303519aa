/*
 * Shows an 800 by 500 coloured quad that waits for its hold time, fades to alpha 0 and then
 * removes itself. start() builds the fade and joins the clock, so the flash must already be owned
 * by a shared pointer.
 */
#include "engine/ScreenFlash.hpp"

#include "animation/motion/AlphaMotion.hpp"
#include "engine/PlayPieceSupport.hpp"

namespace game {

ScreenFlash::ScreenFlash(std::uint32_t color, double hold, double fade)
    : platform::Quad(800, 500, color), hold_(hold), fade_(fade) {
    setTouchable(false);
}

void ScreenFlash::start() {
    fadeMotion = std::make_shared<AlphaMotion>();
    fadeMotion->setDisplayObject(shared_from_this());
    fadeMotion->setParameters(0);
    fadeMotion->setDuration(fade_);
    fadeMotion->setStartDelay(hold_);
    PlayPieceSupport::joinClock(*this);
}

void ScreenFlash::advanceTime(double seconds) {
    if (!fadeMotion)
        return;
    fadeMotion->advanceTime(seconds);
    if (fadeMotion->getIsComplete()) {
        // Removal may release the last owner while this method still runs.
        auto keepAlive = shared_from_this();
        removeFromParent(true);
    }
}

void ScreenFlash::dispose() {
    if (isDisposed())
        return;
    PlayPieceSupport::leaveClock(this);
    if (fadeMotion) {
        fadeMotion->destroy();
        fadeMotion.reset();
    }
    platform::Quad::dispose();
}

// Lasts 0.6 s in all; screen blending brightens the picture behind it instead of covering it.
RedFlash::RedFlash() : ScreenFlash(0xFF0000, 0.3, 0.3) {
    setBlendMode(platform::BlendMode::Screen);
}

WhiteFlash::WhiteFlash() : ScreenFlash(0xFFFFFF, 0.1, 0.2) {}

} // namespace game
