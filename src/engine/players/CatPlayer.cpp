/*
 * Sets up a player with the cat's coin magnet and hat settings and its texture list.
 */
#include "engine/players/CatPlayer.hpp"

#include "Application.hpp"
#include "constants/ApplicationConstants.hpp"
#include "engine/constants/GameTextureListIds.hpp"

namespace game {

CatPlayer::CatPlayer() {
    configureKind(Application::cat_coinMagnet, Application::cat_hat, GameTextureListIds::CAT);
}

} // namespace game
