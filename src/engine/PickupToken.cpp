/*
 * Holds what tokens share: the reach test, the change to Taken and the way out. A subclass calls
 * setState() once the test passes, then stepExit() on each later step until leave() takes the
 * token away.
 */
#include "engine/PickupToken.hpp"

#include "animation/motion/GroupMotion.hpp"
#include "engine/PlayPieceSupport.hpp"
#include "engine/Player.hpp"

#include <cmath>

namespace game {

PickupToken::PickupToken(int textureId) : platform::Image(PlayPieceSupport::texture(textureId)) {
    setTouchable(false);
}

void PickupToken::start() {
    PlayPieceSupport::joinClock(*this);
}

bool PickupToken::isTakenBy(const Player& pet, double reach) const {
    // With reach 40 and the pet at y = 300, a token at y = 285 is 35 off and counts; one at 290 is
    // exactly 40 off and does not.
    return !pet.dead && std::abs(pet.x() - x()) < reach && std::abs(pet.y() - 50 - y()) < reach;
}

void PickupToken::setState(State value) {
    state = value;
    if (value == State::Taken)
        animateOutMotion = makeExitMotion();
}

void PickupToken::stepExit() {
    if (!animateOutMotion)
        return;
    animateOutMotion->update();
    if (animateOutMotion->getIsComplete())
        leave();
}

void PickupToken::leave() {
    auto keepAlive = shared_from_this();
    removeFromParent(true);
    dispose();
}

void PickupToken::dispose() {
    // leave() may arrive here after the token is already disposed.
    if (isDisposed())
        return;
    PlayPieceSupport::leaveClock(this);
    if (animateOutMotion) {
        animateOutMotion->destroy();
        animateOutMotion.reset();
    }
    platform::Image::dispose();
}

} // namespace game
