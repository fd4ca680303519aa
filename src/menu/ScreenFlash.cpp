/*
 * Lays a half-transparent white sheet over an 800 by 500 area without taking touches, then fades
 * it over 0.6 s and disposes it.
 */
#include "menu/ScreenFlash.hpp"

#include "global/FrameClock.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

ScreenFlash::ScreenFlash() : Quad(800, 500, 0xFFFFFF) {
    setTouchable(false);
    setAlpha(0.5);
}

void ScreenFlash::animateOut(double startDelay) {
    const auto fade = MotionUtil::getFadeTo(shared_from_this(), 0, 0.6);
    fade->setStartDelay(startDelay);
    // A weak reference, so the callback does not itself keep the flash alive.
    fade->setOnComplete([self = weak_from_this()] {
        if (const auto flash = self.lock()) {
            flash->removeFromParent(true);
            flash->dispose();
        }
    });
    addMotion(fade);
}

} // namespace game
