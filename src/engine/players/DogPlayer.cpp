/*
 * Sets up a player with the dog's coin magnet and hat settings and its texture list.
 */
#include "engine/players/DogPlayer.hpp"

#include "Application.hpp"
#include "constants/ApplicationConstants.hpp"
#include "engine/constants/GameTextureListIds.hpp"

namespace game {

DogPlayer::DogPlayer() {
    configureKind(Application::dog_coinMagnet, Application::dog_hat, GameTextureListIds::DOG);
}

} // namespace game
