/*
 * Draws a half-transparent white quad that can be stretched over the screen and faded away.
 * coverVisibleArea() needs a parent and does nothing without one, so add the flash first.
 */
#include "menu/widgets/ScreenFlash.hpp"

#include "global/FrameClock.hpp"
#include "utils/MotionUtil.hpp"

#include <algorithm>
#include <cmath>

namespace game {

ScreenFlash::ScreenFlash() : Quad(800, 500, 0xFFFFFF) {
    setTouchable(false);
    setAlpha(0.5);
}

void ScreenFlash::coverVisibleArea() {
    const auto* host = parent();
    if (!host) {
        return;
    }
    const platform::Rectangle& bounds = getScreenBounds();
    // Position and size are set in the parent's space, so the screen's corners are converted into
    // it first.
    const platform::Point topLeft = host->globalToLocal({bounds.x, bounds.y});
    const platform::Point bottomRight = host->globalToLocal({bounds.right(), bounds.bottom()});
    setPosition(std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y));
    setWidth(std::abs(bottomRight.x - topLeft.x));
    setHeight(std::abs(bottomRight.y - topLeft.y));
}

void ScreenFlash::animateOut(double startDelay) {
    const auto fade = MotionUtil::getFadeTo(shared_from_this(), 0, 0.6);
    fade->setStartDelay(startDelay);
    // The weak pointer keeps this callback from owning the flash, and nothing happens if the flash
    // is already gone.
    fade->setOnComplete([self = weak_from_this()] {
        if (const auto flash = self.lock()) {
            flash->removeFromParent(true);
            flash->dispose();
        }
    });
    addMotion(fade);
}

} // namespace game
