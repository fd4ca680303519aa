/*
 * Sets up a player with the chicken's settings and texture list, then places the flames at
 * coordinates divided by SCALE_FACTOR.
 */
#include "engine/players/ChickenPlayer.hpp"

#include "Application.hpp"
#include "constants/ApplicationConstants.hpp"
#include "engine/constants/GameTextureListIds.hpp"

namespace game {

ChickenPlayer::ChickenPlayer() {
    configureKind(Application::chicken_coinMagnet, Application::chicken_hat,
                  GameTextureListIds::CHICKEN);
    setFlamesPosition(113 / ApplicationConstants::SCALE_FACTOR,
                      211 / ApplicationConstants::SCALE_FACTOR);
}

} // namespace game
