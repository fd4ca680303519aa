#pragma once

namespace game {

// Registers with the menus the hint messages they open (the get-stuff offer, the locked
// sub-level hint, the rate-us prompt) and the shop button with its attention mark.
void installMenuMessageHooks();

} // namespace game
