#include "global/SoundSwitch.hpp"

#include "GameAudio.hpp"
#include "data/LaunchState.hpp"

namespace game {

void setSoundMuted(bool value) {
    if (LaunchState::isMuted == value) {
        return;
    }
    LaunchState::isMuted = value;
    GameAudio::setGlobalVolume(value ? 0 : 1);
    if (LaunchState::saveAll) {
        LaunchState::saveAll(true);
    }
}

} // namespace game
