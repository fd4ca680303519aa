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
    if (!animateOutMotion) {
        animateOutMotion = std::make_shared<Scale2Motion>();
        animateOutMotion->setDisplayObject(shared_from_this());
        animateOutMotion->setParameters(0.3, 0.3);
        animateOutMotion->setDuration(0.7);
        animateOutMotion->setEaseEquation(Back::easeOut);
    }
    animateOutMotion->reset();
}

void TokenStarParticle::advanceTime(double) {
    if (!Application::inPlay || isFree())
        return;
    if (animateOutMotion)
        animateOutMotion->update();
    setX(x() - 1.5);
    setRotation(rotation() + 0.025);
    if (isOffLeft(x(), contentWidth) || (animateOutMotion && animateOutMotion->getIsComplete()))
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
