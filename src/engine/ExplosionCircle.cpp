/*
 * Grows a ring picture to a scale of 3 and fades it out at the end, then takes it off the display
 * tree. start has to run after a shared pointer owns the ring, as joining the clock needs one;
 * dispose leaves the clock and ends the motions.
 */
#include "engine/ExplosionCircle.hpp"

#include "animation/easing/Quadratic.hpp"
#include "animation/motion/AlphaMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/Scale2Motion.hpp"
#include "global/TextureLookup.hpp"

namespace game {

ExplosionCircle::ExplosionCircle(std::shared_ptr<platform::Clock> clock) : clock_(clock) {
    setTouchable(false);
    auto image = getImage("explosionCircle");
    if (!image)
        image = std::make_shared<platform::Image>(nullptr);
    image->alignPivot();
    image->setPosition(0, 0);
    image_ = image;
    addChild(image);
}

void ExplosionCircle::start() {
    auto grow = std::make_shared<Scale2Motion>();
    grow->setDisplayObject(image_);
    grow->setParameters(3, 3);
    grow->setDuration(0.2);
    grow->setEaseEquation(Quadratic::easeIn);
    auto fade = std::make_shared<AlphaMotion>();
    fade->setDisplayObject(image_);
    fade->setParameters(0);
    fade->setDuration(0.05);
    // The fade waits 0.15 and lasts 0.05, so it ends together with the growth at 0.2.
    fade->setStartDelay(0.15);
    animateMotion = std::make_shared<GroupMotion>();
    animateMotion->add(grow);
    animateMotion->add(fade);
    if (auto clock = clock_.lock())
        clock->add(sharedAs<platform::Animatable>());
}

void ExplosionCircle::advanceTime(double) {
    if (!animateMotion)
        return;
    animateMotion->update();
    if (animateMotion->getIsComplete()) {
        // Removal can drop the last owner while this method is still running.
        auto keepAlive = shared_from_this();
        removeFromParent(true);
    }
}

void ExplosionCircle::dispose() {
    if (isDisposed())
        return;
    // The clock is held weakly and may be gone by now.
    if (auto clock = clock_.lock())
        clock->remove(this);
    if (animateMotion) {
        animateMotion->destroy();
        animateMotion.reset();
    }
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
