/*
 * Times an overlay's exit by counting steps: animateOut() joins the game's juggler, and
 * advanceTime() leaves it at the eighteenth step. With no game there is nothing to step it, so the
 * exit is over at once.
 */
#include "engine/TimedBoostOverlay.hpp"

#include "engine/Game.hpp"

namespace game {

void TimedBoostOverlay::animateIn() {}

void TimedBoostOverlay::animateOut() {
    if (leaving_)
        return;
    leaving_ = true;
    if (Game* game = Game::instance) {
        game->setPlayerAtDepth();
        game->juggler->add(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
    } else {
        animatedOut_ = true;
    }
}

void TimedBoostOverlay::advanceTime(double) {
    if (!leaving_ || animatedOut_)
        return;
    if (++exitFrames_ >= EXIT_FRAMES) {
        animatedOut_ = true;
        if (Game* game = Game::instance)
            game->juggler->remove(this);
    }
}

void TimedBoostOverlay::dispose() {
    // The overlay may be disposed in the middle of its exit, while still on the juggler.
    if (Game* game = Game::instance)
        game->juggler->remove(this);
    BoostOverlay::dispose();
}

} // namespace game
