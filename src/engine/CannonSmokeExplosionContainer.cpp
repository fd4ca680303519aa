/*
 * Builds a burst of puffs with random size, place and speed, and steps them through a private
 * clock. The burst itself joins the game's clock when it reaches the stage and leaves it when
 * taken off, so the puffs move while it is shown. Disposing empties the private clock and drops
 * the puffs.
 */
#include "engine/CannonSmokeExplosionContainer.hpp"

#include "engine/Game.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/Event.hpp"
#include "utils/Random.hpp"

#include <numbers>

namespace game {

CannonSmokeExplosionContainer::CannonSmokeExplosionContainer()
    : smokeClock(std::make_shared<platform::Clock>()) {
    setTouchable(false);
    auto& random = Random::instance();
    const auto texture = getTexture("smoke_particle");
    for (int i = 0; i < PUFFS; ++i) {
        auto puff = std::make_shared<CannonSmokeParticle>(texture);
        // About three puffs in ten are big.
        const bool big = random.getNumber() < 0.3;
        puff->setScale(big ? random.getNumberRange(0.4, 0.6) : random.getNumberRange(0.1, 0.25));
        puff->setY(random.getNumberRange(-10, 10));
        puff->velocityX = random.getNumberRange(0.1, 0.2);
        puff->velocityY = random.getNumberRange(0.1, 0.2) / 5;
        // One half starts right of the centre and the other left, turned at random; all drift
        // right, since velocityX is positive.
        if (i < PUFFS / 2) {
            puff->setX(random.getNumberRange(3, 5));
        } else {
            puff->setX(-random.getNumberRange(3, 5));
            puff->setRotation(random.getNumber() * 2 * std::numbers::pi);
        }
        puff->clock = smokeClock;
        smokeClock->add(puff);
        addChild(puff);
        puffs.push_back(puff);
    }
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (auto* game = Game::instance; game && game->juggler && !disposed_)
            game->juggler->add(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
    });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) {
        if (auto* game = Game::instance; game && game->juggler)
            game->juggler->remove(this);
    });
}

void CannonSmokeExplosionContainer::advanceTime(double seconds) {
    if (disposed_)
        return;
    // Holds the burst until the step ends, in case a puff's step drops its last reference.
    auto keepAlive = shared_from_this();
    smokeClock->advanceTime(seconds);
}

void CannonSmokeExplosionContainer::dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    if (auto* game = Game::instance; game && game->juggler)
        game->juggler->remove(this);
    smokeClock->clear();
    puffs.clear();
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
