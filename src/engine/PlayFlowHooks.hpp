#pragma once

#include <functional>
#include <string>

namespace platform {
class DisplayObjectContainer;
}

namespace game {

// What the end and the goals of a play show that other parts of the game build: the
// award message, the post-play screens, the goal markers, the new-best stars and the
// pause panel. An empty hook is skipped: a play without them still ends and tallies.
struct PlayFlowHooks {
    // Shows the awards of `sessionResults` and calls `done` when they have played.
    static inline std::function<void(std::function<void()> done)> showAwardMessage;
    static inline std::function<void()> showPostGameScreen;
    // The world markers of the sub-level's target and of a bonus goal, in metres.
    static inline std::function<void(double target)> placeStageGoalMarker;
    static inline std::function<void(double target)> placeBonusGoalMarker;
    // The star burst of a new best, added inside `into` at (x, y).
    static inline std::function<void(platform::DisplayObjectContainer& into, double x, double y)>
        addNewBestStars;
    // The HUD's pause button; the game scene's pause handler when empty.
    static inline std::function<void()> pausePlay;

    static void reset() {
        showAwardMessage = nullptr;
        showPostGameScreen = nullptr;
        placeStageGoalMarker = nullptr;
        placeBonusGoalMarker = nullptr;
        addNewBestStars = nullptr;
        pausePlay = nullptr;
    }
};

} // namespace game
