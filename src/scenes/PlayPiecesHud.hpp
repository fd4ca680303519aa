#pragma once

namespace game {

// Points the play's pickups, rockets and goal markers at the HUD and at the messages
// they trigger.
void connectPlayPiecesToHud();

} // namespace game
