/*
 * Creates a burst of stars with random speed, spin, decay and delay, and steps them until none is
 * left. Being added to a parent puts the burst on its clock, and being removed takes it off. Each
 * star that ends calls back into remove, and the step that finds the list empty removes and
 * disposes the burst.
 */
#include "effects/StarExplosion.hpp"

#include "effects/ExplosionStarParticle.hpp"
#include "platform/display/Event.hpp"
#include "utils/Random.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

StarExplosion::StarExplosion(std::shared_ptr<platform::Clock> clock, double minVelocity,
                             double maxVelocity, double factorX, double factorY, int quantity)
    : clock_(clock) {
    setTouchable(false);
    auto& random = Random::instance();
    const double fullTurn = 2 * std::numbers::pi;
    for (int i = 0; i < quantity; ++i) {
        auto star = std::make_shared<ExplosionStarParticle>(*this);
        const double speed = random.getNumberRange(minVelocity, maxVelocity);
        const double angle = random.getNumberRange(0, fullTurn);
        // Velocity and starting offset share one angle, so each star flies straight out from the
        // centre. The factors stretch the circle: with factorY 0.5, a speed of 1 straight down
        // becomes 0.5.
        star->velocityX = std::cos(angle) * speed * factorX;
        star->velocityY = std::sin(angle) * speed * factorY;
        star->rotationVelocity = random.getNumberRange(0.1, 0.2);
        // The loss is 0.01 to 0.02 per step, so a star of scale 0.4 losing 0.02 is gone after
        // about 20 moving steps, well before its lifetime runs out.
        star->scaleDecay = random.getNumberRange(0.1, 0.2) / 10;
        star->alphaDecay = random.getNumberRange(0.1, 0.2) / 10;
        star->lifeTime = random.getIntRange(100, 150);
        star->delayStartTime = random.getNumberRange(0, 0.2);
        star->isStarted = star->delayStartTime == 0;
        star->setVisible(star->isStarted);
        const double radius = random.getNumberRange(8, 14);
        star->setPosition(std::cos(angle) * radius * factorX, std::sin(angle) * radius * factorY);
        star->setScale(random.getNumberRange(0.4, 0.7));
        star->setRotation(random.getNumberRange(0, fullTurn));
        star->setAlpha(random.getNumberRange(0.8, 1));
        addChild(star);
        particles_.push_back(star);
    }
    addedListener_ = subscribe(platform::Event::ADDED, [this](platform::Event& event) {
        // Only the burst's own adding counts, not an event aimed at another object.
        if (event.target() != this)
            return;
        if (auto owner = clock_.lock())
            owner->add(sharedAs<platform::Animatable>());
    });
    removedListener_ = subscribe(platform::Event::REMOVED, [this](platform::Event& event) {
        if (event.target() != this)
            return;
        if (auto owner = clock_.lock())
            owner->remove(this);
    });
}

void StarExplosion::advanceTime(double passedTime) {
    // Removal from the parent may drop the last outside reference while this method still runs.
    auto keepAlive = shared_from_this();
    // A star that ends erases itself from particles_, which would break a loop over the list
    // itself.
    const auto snapshot = particles_;
    for (const auto& star : snapshot)
        star->step(passedTime);
    if (particles_.empty())
        removeFromParent(true);
}

void StarExplosion::remove(const ExplosionStarParticle* particle) {
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [particle](const auto& p) { return p.get() == particle; }),
                     particles_.end());
}

void StarExplosion::dispose() {
    if (isDisposed())
        return;
    // The clock is held weakly and may already be gone.
    if (auto owner = clock_.lock())
        owner->remove(this);
    particles_.clear();
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
