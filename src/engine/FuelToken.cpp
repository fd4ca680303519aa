/*
 * Waits for the pet in play to reach the token, gives it fuel and counts the pickup, then plays
 * the exit motion. An untaken token leaves once its screen x is below 0.
 */
#include "engine/FuelToken.hpp"

#include "Application.hpp"
#include "engine/PlayPieceSupport.hpp"
#include "engine/Player.hpp"
#include "engine/TokenAnimateOutMotion.hpp"
#include "engine/constants/GameTextureIds.hpp"
#include "profile/SaturatingAdd.hpp"

namespace game {

FuelToken::FuelToken() : PickupToken(GameTextureIds::FUEL_TOKEN) {
    alignPivot();
}

void FuelToken::advanceTime(double) {
    if (state == State::Taken) {
        stepExit();
        return;
    }
    Player* pet = PlayPieceSupport::pet();
    if (pet && isTakenBy(*pet, 30)) {
        auto keepAlive = shared_from_this();
        pet->giveFuel(1);
        ++Application::fuels;
        addSaturating(Application::fuelsTotal, 1);
        // From the next step on only the exit runs, so the fuel is given once.
        setState(State::Taken);
        PlayPieceSupport::playSound("sfx_fuelToken", 1.5);
        PlayPieceSupport::playSound("sfx_fuelPickup", 1);
        return;
    }
    if (PlayPieceSupport::screenX(x()) < 0)
        leave();
}

std::shared_ptr<GroupMotion> FuelToken::makeExitMotion() {
    return std::make_shared<FuelTokenAnimateOutMotion>(shared_from_this());
}

} // namespace game
