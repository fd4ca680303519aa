/*
 * Moves, shrinks and fades one puff by fixed amounts per call, whatever time has passed, and
 * disposes of it once its alpha reaches 0.
 */
#include "engine/CannonSmokeParticle.hpp"
#include "engine/CentrePivot.hpp"

#include "platform/display/Clock.hpp"

#include <algorithm>

namespace game {

CannonSmokeParticle::CannonSmokeParticle(std::shared_ptr<platform::Texture> texture)
    : platform::Image(std::move(texture)) {
    centrePivot(*this);
    setTouchable(false);
}

void CannonSmokeParticle::advanceTime(double) {
    // Leaving the clock and the parent may drop the last reference while this still runs.
    auto keepAlive = shared_from_this();
    setPosition(x() + velocityX, y() + velocityY);
    setScale(scaleX() - 1.0 / 300);
    setAlpha(std::max(0.0, alpha() - 0.001));
    if (alpha() <= 0) {
        if (auto owner = clock.lock())
            owner->remove(this);
        removeFromParent();
        dispose();
    }
}

} // namespace game
