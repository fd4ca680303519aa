/*
 * Moves a streak left by its speed each frame. The speed is 0 until onStart() is called, so the
 * streak stands still before that.
 */
#include "messages/BoostStreak.hpp"

#include "global/TextureLookup.hpp"
#include "utils/Random.hpp"

namespace game {

BoostStreak::BoostStreak() : platform::Image(getTexture("boostParticle")) {
    setPivot(localWidth() / 2, localHeight() / 2);
    setTouchable(false);
}

void BoostStreak::onStart() {
    auto& random = Random::instance();
    speed = random.getNumberRange(60, 120);
    setScaleX(random.getNumberRange(0.9, 1.4));
    setScaleY(random.getNumberRange(0.1, 0.7));
    setAlpha(random.getNumberRange(0.7, 1));
}

void BoostStreak::advanceTime(double) {
    setX(x() - speed);
    // At speed 100, a streak from 950 reaches -150 after 11 frames and wraps on the twelfth.
    if (x() < -150) {
        setX(950);
        onStart();
    }
}

} // namespace game
