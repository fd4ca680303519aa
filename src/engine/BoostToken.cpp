/*
 * Gives the pet a small boost on contact, then plays the token's exit. Until it is taken, each
 * step checks for the pet first and then for having slid off the left of the screen.
 */
#include "engine/BoostToken.hpp"

#include "engine/Game.hpp"
#include "engine/PlayPieceSupport.hpp"
#include "engine/Player.hpp"
#include "engine/TokenAnimateOutMotion.hpp"
#include "engine/constants/GameTextureIds.hpp"

namespace game {

BoostToken::BoostToken() : PickupToken(GameTextureIds::SPEED_TOKEN) {
    alignPivot();
}

void BoostToken::advanceTime(double) {
    // Once taken it only steps its exit, so the boost is given once.
    if (state == State::Taken) {
        stepExit();
        return;
    }
    Game* running = PlayPieceSupport::game();
    Player* pet = PlayPieceSupport::pet();
    if (!running)
        return;
    if (pet && isTakenBy(*pet, 30)) {
        // Holds the token while the calls below reach into the game and the pet.
        auto keepAlive = shared_from_this();
        running->addWhiteFlash(0.8);
        pet->giveBoost("smallBoost", BOOST_FRAMES, false);
        setState(State::Taken);
        PlayPieceSupport::playSound("sfx_fuelToken", 1.5);
        return;
    }
    if (PlayPieceSupport::screenX(x()) < 0)
        leave();
}

std::shared_ptr<GroupMotion> BoostToken::makeExitMotion() {
    return std::make_shared<SpeedTokenAnimateOutMotion>(shared_from_this());
}

} // namespace game
