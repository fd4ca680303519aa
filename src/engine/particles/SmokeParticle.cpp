/*
 * Drives a smoke puff whose dir picks one of two behaviours: with 1 it sinks while its size
 * settles, otherwise it drifts right, grows and then fades. init does not set dir, position, scale
 * or alpha, so these keep their earlier values until other code changes them.
 */
#include "engine/particles/SmokeParticle.hpp"

#include "Application.hpp"
#include "data/GameObjectPool.hpp"
#include "engine/PlayPieceSupport.hpp"
#include "engine/constants/GameTextureIds.hpp"
#include "utils/Random.hpp"

#include <cmath>
#include <numbers>

namespace game {

namespace {
constexpr double DEGREE = std::numbers::pi / 180.0;
}

SmokeParticle::SmokeParticle()
    : PlayParticle(PlayPieceSupport::texture(GameTextureIds::SMOKE_PARTICLE)) {
    alignPivot();
}

void SmokeParticle::init() {
    beginLife();
    auto& random = Random::instance();
    life = LIFE;
    contentWidth = bounds().width;
    xOffset = static_cast<int>(random.getNumber() * 3 - 2);
    rotationSpeed = random.getNumberRangeDirection(0.2, 0.4) * DEGREE;
    setRotation(std::ceil(random.getNumber() * 360) * DEGREE);
}

void SmokeParticle::advanceTime(double) {
    if (!Application::inPlay || isFree())
        return;
    setY(y() + dir * 0.5);
    double turn = rotationSpeed;
    double scale = scaleX();
    if (dir == 1) {
        setX(x() - (1 + xOffset) * 0.5);
        turn += 0.5 * DEGREE;
        // Closes a twelfth of the gap to 0.7, for example from 0.1 to 0.15, and shrinks towards 0
        // once life is under 10.
        scale += ((life < 10 ? 0.0 : 0.7) - scale) / (life < 10 ? 14.0 : 12.0);
    } else {
        setX(x() + 0.5);
        turn -= 1.5 * DEGREE;
        if (life < 40) {
            scale += (0 - scale) / 14;
            setAlpha(alpha() + (0 - alpha()) / 14);
        } else {
            scale += (1.2 - scale) / 30;
        }
    }
    setRotation(rotation() + turn);
    setScaleX(scale);
    setScaleY(scale);
    // With dir other than 1 the fade is cut off here at life 23, so the countdown to 0 below only
    // ends lives with dir 1.
    if ((dir != 1 && life < 24) || isOffLeft(x(), contentWidth)) {
        end();
        return;
    }
    if (--life == 0)
        end();
}

void SmokeParticle::giveBack() {
    GameObjectPool::instance().putSmokeParticle(sharedAs<SmokeParticle>());
}

} // namespace game
