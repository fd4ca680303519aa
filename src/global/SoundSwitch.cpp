/*
 * Applies a mute change and then saves it, skipping both when nothing changes.
 */
#include "global/SoundSwitch.hpp"

#include "Application.hpp"

namespace game {

void setSoundMuted(bool value) {
    if (Application::isMuted == value) {
        return;
    }
    Application::setAudioMute(value);
    Application::saveAll(true);
}

} // namespace game
