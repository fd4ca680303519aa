#pragma once

namespace game {

// Connects the end of a play to what follows it on the game scene: the award message
// for the targets that won a hat, then the post-play screens.
void installPostPlayScreens();

} // namespace game
