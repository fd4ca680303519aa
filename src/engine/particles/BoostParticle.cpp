#include "engine/particles/BoostParticle.hpp"

#include "engine/PlayPieceSupport.hpp"
#include "engine/constants/GameTextureIds.hpp"
#include "global/TextureLookup.hpp"
#include "utils/Random.hpp"

namespace game {

namespace {

// The play's picture; the same one from the asset store when an overlay is built on its own.
std::shared_ptr<platform::Texture> streakPicture() {
    if (auto picture = PlayPieceSupport::texture(GameTextureIds::BOOST_PARTICLE))
        return picture;
    return getTexture("boostParticle");
}

} // namespace

BoostParticle::BoostParticle() : platform::Image(streakPicture()) {
    setTouchable(false);
    alignPivot();
}

void BoostParticle::onStart() {
    auto& random = Random::instance();
    speedX = random.getNumberRange(-3, -6) * 20;
    setScaleX(random.getNumberRange(0.9, 1.4));
    setScaleY(random.getNumberRange(0.7, 0.1));
    setAlpha(random.getNumberRange(0.7, 1));
}

void BoostParticle::advanceTime(double) {
    setX(x() + speedX);
    if (x() < -150) {
        setX(950);
        onStart();
    }
}

} // namespace game
