/*
 * Runs one star through its delay, its flight and its end. The owning burst fills in the public
 * values and then calls step until it returns true.
 */
#include "effects/ExplosionStarParticle.hpp"

#include "effects/StarExplosion.hpp"
#include "engine/PlayPieceSupport.hpp"
#include "engine/constants/GameTextureIds.hpp"

#include <algorithm>

namespace game {

ExplosionStarParticle::ExplosionStarParticle(StarExplosion& owner)
    : platform::Image(PlayPieceSupport::texture(GameTextureIds::STAR_PARTICLE)), effect_(&owner) {
    setTouchable(false);
    alignPivot();
}

bool ExplosionStarParticle::step(double passedTime) {
    // The delay runs down in passed time, but the flight moves a fixed amount per call, starting
    // on the call after the star appears.
    if (!isStarted) {
        delayStartTime -= passedTime;
        if (delayStartTime <= 0) {
            isStarted = true;
            setVisible(true);
        }
    } else {
        setPosition(x() + velocityX, y() + velocityY);
        setRotation(rotation() + rotationVelocity);
        setScaleX(std::max(0.0, scaleX() - scaleDecay));
        setScaleY(std::max(0.0, scaleY() - scaleDecay));
        setAlpha(std::max(0.0, alpha() - alphaDecay));
    }
    // Life also counts down while the star is still waiting.
    --lifeTime;
    if (lifeTime == 0 || scaleX() == 0 || scaleY() == 0 || alpha() == 0) {
        // The parent and the burst's list both let go of the star here, and this is still needed
        // in between.
        auto keepAlive = shared_from_this();
        removeFromParent(true);
        effect_->remove(this);
        return true;
    }
    return false;
}

} // namespace game
