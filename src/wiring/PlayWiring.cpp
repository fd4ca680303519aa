/*
 * Fills a new play's hooks from the four wirings in one call. The pieces are wired before the HUD,
 * which needs the goal markers they return. The shell's hooks are checked before they are copied,
 * and the game's at the end, when all are filled.
 */
#include "wiring/PlayWiring.hpp"

#include "engine/Game.hpp"
#include "engine/Hud.hpp"
#include "wiring/InPlayMessagesWiring.hpp"
#include "wiring/PlayEndWiring.hpp"
#include "wiring/PlayHudWiring.hpp"
#include "wiring/PlayPiecesWiring.hpp"

namespace game {

void PlayWiring::wire(Game& game, const std::shared_ptr<Hud>& hud, const PlayShellHooks& shell) {
    requireHooks("PlayShellHooks", shell);
    PlayHudWiring::wire(game, hud, PlayPiecesWiring::wire(game));
    Game* self = &game;
    // The message hooks live in the game, so a strong pointer here would keep the HUD for as long
    // as the game.
    std::weak_ptr<Hud> weakHud = hud;
    InPlayMessagesWiring::wire(
        game, [self, weakHud] { return PlayHudWiring::linkOf(*self, weakHud.lock()); },
        shell.makeRewardsScreen);
    PlayEndWiring::wire(game, PlayEndWiring::showAwardMessage, shell.showPostGameScreen);
    requireHooks("GameHooks", game.hooks);
}

} // namespace game
