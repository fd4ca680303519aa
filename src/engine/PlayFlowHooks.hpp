#pragma once

#include <functional>
#include <string>

namespace platform {
class DisplayObjectContainer;
}

namespace game {

// The screens and messages of a play that other parts of the game build: the continue
// offer, the award message, the post-play screens, the pet overlays, the last-pet badge,
// the goal markers and the pause panel. An empty hook is skipped: a play without them
// still ends and tallies.
struct PlayFlowHooks {
    // Lays the continue offer over the stopped game; it calls respawnPlayer or
    // showResults of the game.
    static inline std::function<void()> showContinueOffer;
    // Shows the awards of `sessionResults` and calls `done` when they have played.
    static inline std::function<void(std::function<void()> done)> showAwardMessage;
    static inline std::function<void()> showPostGameScreen;
    // The overlay of a pet word brought in by a swap or a respawn (none for the cat).
    static inline std::function<void(const std::string& petType)> showPetOverlay;
    static inline std::function<void(double x, double y, double startDelay)> showLastPetMessage;
    // The world markers of the sub-level's target and of a bonus goal, in metres.
    static inline std::function<void(double target)> placeStageGoalMarker;
    static inline std::function<void(double target)> placeBonusGoalMarker;
    // The star burst of a new best, added inside `into` at (x, y).
    static inline std::function<void(platform::DisplayObjectContainer& into, double x, double y)>
        addNewBestStars;
    // The HUD's pause button; the game scene's pause handler when empty.
    static inline std::function<void()> pausePlay;

    static void reset() {
        showContinueOffer = nullptr;
        showAwardMessage = nullptr;
        showPostGameScreen = nullptr;
        showPetOverlay = nullptr;
        showLastPetMessage = nullptr;
        placeStageGoalMarker = nullptr;
        placeBonusGoalMarker = nullptr;
        addNewBestStars = nullptr;
        pausePlay = nullptr;
    }
};

} // namespace game
