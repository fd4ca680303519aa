/*
 * Sets up a player with the monkey's coin magnet and hat settings and its texture list.
 */
#include "engine/players/MonkeyPlayer.hpp"

#include "Application.hpp"
#include "constants/ApplicationConstants.hpp"
#include "engine/constants/GameTextureListIds.hpp"

namespace game {

MonkeyPlayer::MonkeyPlayer() {
    configureKind(Application::monkey_coinMagnet, Application::monkey_hat,
                  GameTextureListIds::MONKEY);
}

} // namespace game
