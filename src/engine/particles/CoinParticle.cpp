/*
 * Moves the sparkle of a taken coin, counting in steps and not in seconds. init starts a life with
 * a random push; advanceTime then flies it freely until timer runs out and pulls it towards its
 * pet. The target has to be set before the first step in play, because a missing pet ends the life
 * at once.
 */
#include "engine/particles/CoinParticle.hpp"

#include "Application.hpp"
#include "data/GameObjectPool.hpp"
#include "engine/Game.hpp"
#include "engine/PlayPieceSupport.hpp"
#include "engine/Player.hpp"
#include "engine/constants/GameTextureIds.hpp"
#include "engine/constants/PlayerCharacterStates.hpp"
#include "utils/Random.hpp"

#include <algorithm>
#include <cmath>

namespace game {

CoinParticle::CoinParticle()
    : PlayParticle(PlayPieceSupport::texture(GameTextureIds::COIN_PARTICLE)) {
    contentWidth = width();
    alignPivot();
}

void CoinParticle::init() {
    beginLife();
    auto& random = Random::instance();
    const double outward = random.getNumber() * 2;
    xSpd = outward - random.getNumber();
    ySpd = -(random.getNumber() * 2);
    timer = FREE_FLIGHT;
    setAlpha(1);
    setRotation(0);
    setScale(random.getNumberRange(0.4, 0.6));
}

void CoinParticle::advanceTime(double) {
    if (!Application::inPlay || isFree())
        return;
    auto pet = target.lock();
    if (!pet || pet->isDisposed()) {
        end();
        return;
    }
    if (timer >= 1) {
        --timer;
        setPosition(x() + xSpd, y() + ySpd);
        setRotation(rotation() + 0.1);
    } else {
        // Each step covers a sixth of the gap to a point 30 right of and 25 above the pet's
        // position: 60 away becomes 50.
        setPosition(x() + (pet->x() + 30 - x()) / 6, y() + (pet->y() - 25 - y()) / 6);
        setRotation(rotation() + 0.1);
        // Losing 0.025 a step from 1 limits the chase to about 40 steps.
        setAlpha(std::max(0.0, alpha() - 0.025));
        const bool arrived = std::abs(pet->x() - x()) < 20 && std::abs(pet->y() - y()) < 20;
        if (arrived || alpha() <= 0) {
            end();
            return;
        }
    }
    if (isOffLeft(x(), contentWidth) || isBelowWorld(y()) ||
        pet->state == PlayerCharacterStates::BOOST || pet->dead)
        end();
}

void CoinParticle::onAdded() {
    ++Game::coinParticles;
}

void CoinParticle::onRemoved() {
    --Game::coinParticles;
}

void CoinParticle::giveBack() {
    GameObjectPool::instance().putCoinParticle(sharedAs<CoinParticle>());
}

} // namespace game
