/*
 * Sets up a player with the croc's coin magnet and hat settings and its texture list.
 */
#include "engine/players/CrocPlayer.hpp"

#include "Application.hpp"
#include "constants/ApplicationConstants.hpp"
#include "engine/constants/GameTextureListIds.hpp"

namespace game {

CrocPlayer::CrocPlayer() {
    configureKind(Application::croc_coinMagnet, Application::croc_hat, GameTextureListIds::CROC);
}

} // namespace game
