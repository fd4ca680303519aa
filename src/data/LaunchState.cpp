/*
 * Puts the shared launch values back to their starting defaults, save callback included.
 */
#include "data/LaunchState.hpp"

namespace game {

void LaunchState::reset() {
    isMuted = false;
    isMusicMuted = false;
    currentLevel = loadedLevel = selectedLevel = 1;
    gamePlays = 0;
    inPlay = false;
    isGameActive = false;
    saveAll = {};
}

} // namespace game
