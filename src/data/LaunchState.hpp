#pragma once

#include <functional>

namespace game {

// The few profile values the shell reads and writes at start-up, on the road to a
// play and on deactivation, kept here until the profile holder serves them.
struct LaunchState {
    static inline bool isMuted = false;
    static inline bool isMusicMuted = false;
    static inline int currentLevel = 1;
    static inline int loadedLevel = 1;
    static inline int selectedLevel = 1;
    static inline int gamePlays = 0;
    static inline bool inPlay = false;
    static inline bool isGameActive = false;
    // Asks for the profile to be saved; `force` writes at once when no write is pending.
    static inline std::function<void(bool force)> saveAll;

    static void reset();
};

} // namespace game
