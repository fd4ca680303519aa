#pragma once

namespace game {

// What the device back key does: the top handler of the navigation stack runs (nothing
// when it is empty), then BACK goes out on the bus. The desktop's back control does the
// same.
void pressBackKey();

} // namespace game
