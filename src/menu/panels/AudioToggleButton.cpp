/*
 * Supplies the on and off pictures to the shared sound toggle.
 */
#include "menu/panels/AudioToggleButton.hpp"

namespace game {

AudioToggleButton::AudioToggleButton() : SoundToggleButton("audioOnButton", "audioOffButton") {}

} // namespace game
