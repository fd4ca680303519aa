/*
 * Sets up a player with the bunny's settings and texture list, then places the flames at
 * coordinates divided by SCALE_FACTOR.
 */
#include "engine/players/BunnyPlayer.hpp"

#include "Application.hpp"
#include "constants/ApplicationConstants.hpp"
#include "engine/constants/GameTextureListIds.hpp"

namespace game {

BunnyPlayer::BunnyPlayer() {
    configureKind(Application::bunny_coinMagnet, Application::bunny_hat, GameTextureListIds::BUNNY);
    setFlamesPosition(113 / ApplicationConstants::SCALE_FACTOR,
                      247 / ApplicationConstants::SCALE_FACTOR);
}

} // namespace game
