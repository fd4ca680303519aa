/*
 * Gives the shared sound toggle its two HUD texture names, nothing else.
 */
#include "menu/MuteButton.hpp"

namespace game {

MuteButton::MuteButton() : SoundToggleButton("hudMuteOnButton", "hudMuteOffButton") {}

} // namespace game
