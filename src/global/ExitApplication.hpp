#pragma once

#include <functional>

namespace game {

// Asks the runtime to quit at once; nothing is saved or confirmed.
void exitApplication();
// Where exitApplication goes; set by the app (empty: nothing happens).
void setExitHandler(std::function<void()> handler);

} // namespace game
