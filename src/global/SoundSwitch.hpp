#pragma once

namespace game {

// Mutes (true) or turns on all sound and saves at once; nothing when already so.
void setSoundMuted(bool value);

} // namespace game
