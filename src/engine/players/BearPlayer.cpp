/*
 * Sets up a player with the bear's coin magnet and hat settings and its texture list.
 */
#include "engine/players/BearPlayer.hpp"

#include "Application.hpp"
#include "constants/ApplicationConstants.hpp"
#include "engine/constants/GameTextureListIds.hpp"

namespace game {

BearPlayer::BearPlayer() {
    configureKind(Application::bear_coinMagnet, Application::bear_hat, GameTextureListIds::BEAR);
}

} // namespace game
