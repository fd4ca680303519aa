#pragma once

#include "platform/display/Image.hpp"

namespace game {

class StarExplosion;

// One star of a burst; its burst sets every value and steps it.
class ExplosionStarParticle : public platform::Image {
public:
    explicit ExplosionStarParticle(StarExplosion& effect);
    // One step; true once the star has ended and should be dropped.
    bool step(double passedTime);
    void advanceTime(double passedTime) { step(passedTime); }

    double velocityX = 0;
    double velocityY = 0;
    double rotationVelocity = 0;
    double scaleDecay = 0;
    double alphaDecay = 0;
    int lifeTime = 0;
    double delayStartTime = 0;
    bool isStarted = false;

private:
    StarExplosion* effect_;
};

} // namespace game
