#pragma once

namespace game {

class Game;

// Fills the message hooks of a play with this folder's messages: the start banner, the
// fuel warnings and countdown, the first-run instructions of a play, the word pop-ups, the
// boost overlays, the last-pet badge, the pet panels and the continue offer. The HUD is
// taken from InstructionsHudLink; without one the fuel warnings lie on the game scene.
void installInPlayMessageHooks(Game& game);

} // namespace game
