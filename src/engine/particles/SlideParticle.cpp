/*
 * Runs a puff of dust: a motion that grows and fades it plays while the particle drifts left, is
 * thrown up and falls. A life ends when it leaves the screen on the left or drops below the world,
 * not when the fade finishes.
 */
#include "engine/particles/SlideParticle.hpp"

#include "Application.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/AlphaMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/Scale2Motion.hpp"
#include "data/GameObjectPool.hpp"
#include "engine/PlayPieceSupport.hpp"
#include "engine/constants/GameTextureIds.hpp"
#include "utils/Random.hpp"

namespace game {

SlideParticle::SlideParticle()
    : PlayParticle(PlayPieceSupport::texture(GameTextureIds::SLIDE_PARTICLE)) {
    contentWidth = width();
}

void SlideParticle::init() {
    beginLife();
    grav = 10 + static_cast<int>(Random::instance().getNumber() * 3);
    setAlpha(1);
    setScale(1);
    // Built here and not in the constructor, as shared_from_this needs the particle to be owned
    // already; later lives reuse the motion through reset.
    if (!animateOutMotion_) {
        auto self = shared_from_this();
        auto scale = std::make_shared<Scale2Motion>();
        scale->setDisplayObject(self);
        scale->setParameters(1.2, 1.2);
        scale->setDuration(0.6);
        scale->setEaseEquation(Quadratic::easeIn);
        auto fade = std::make_shared<AlphaMotion>();
        fade->setDisplayObject(self);
        fade->setParameters(0);
        fade->setDuration(0.6);
        animateOutMotion_ = std::make_shared<GroupMotion>();
        animateOutMotion_->add(scale);
        animateOutMotion_->add(fade);
    }
    animateOutMotion_->reset();
}

void SlideParticle::advanceTime(double) {
    if (!Application::inPlay || isFree())
        return;
    if (animateOutMotion_)
        animateOutMotion_->update();
    setX(x() - 1.5);
    // Starting with grav 10 it rises 5, then 4.5 and so on, 27.5 in all, and is back at its first
    // height after 21 steps.
    setY(y() - grav * 0.5);
    --grav;
    if (isOffLeft(x(), contentWidth) || isBelowWorld(y()))
        end();
}

void SlideParticle::giveBack() {
    GameObjectPool::instance().putSlideParticle(sharedAs<SlideParticle>());
}

} // namespace game
