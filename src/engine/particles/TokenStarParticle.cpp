/*
 * Runs a star sprite through repeated lives. Each life starts with init, which rearms the sprite
 * and its scale motion; advanceTime then drifts and spins it until it leaves the left edge or the
 * motion completes, and giveBack hands it to the object pool. The added and removed hooks keep a
 * shared count in Game.
 */
#include "engine/particles/TokenStarParticle.hpp"

#include "Application.hpp"
#include "animation/easing/Back.hpp"
#include "animation/motion/Scale2Motion.hpp"
#include "data/GameObjectPool.hpp"
#include "engine/Game.hpp"
#include "engine/PlayPieceSupport.hpp"
#include "engine/constants/GameTextureIds.hpp"
#include "utils/Random.hpp"

#include <numbers>

namespace game {

TokenStarParticle::TokenStarParticle()
    : PlayParticle(PlayPieceSupport::texture(GameTextureIds::STAR_PARTICLE)) {
    contentWidth = width();
    alignPivot();
}

void TokenStarParticle::init() {
    beginLife();
    setScale(1);
    setRotation(Random::instance().getNumber() * std::numbers::pi);
    // Built on the first init because shared_from_this needs an owning shared_ptr, which does not
    // exist yet in the constructor; later lives reuse it.
    if (!animateOutMotion_) {
        animateOutMotion_ = std::make_shared<Scale2Motion>();
        animateOutMotion_->setDisplayObject(shared_from_this());
        animateOutMotion_->setParameters(0.3, 0.3);
        animateOutMotion_->setDuration(0.7);
        animateOutMotion_->setEaseEquation(Back::easeOut);
    }
    animateOutMotion_->reset();
}

void TokenStarParticle::advanceTime(double) {
    // The motion is stepped from here, so stopping play freezes shrinking, drift and spin
    // together.
    if (!Application::inPlay || isFree())
        return;
    if (animateOutMotion_)
        animateOutMotion_->update();
    // Fixed steps per call: the elapsed time is ignored, so speed follows the call rate.
    setX(x() - 1.5);
    setRotation(rotation() + 0.025);
    if (isOffLeft(x(), contentWidth) || (animateOutMotion_ && animateOutMotion_->getIsComplete()))
        end();
}

void TokenStarParticle::onAdded() {
    ++Game::starParticles;
}

void TokenStarParticle::onRemoved() {
    --Game::starParticles;
}

void TokenStarParticle::giveBack() {
    GameObjectPool::instance().putTokenStarParticle(sharedAs<TokenStarParticle>());
}

} // namespace game
