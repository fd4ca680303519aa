#pragma once

#include <functional>
#include <string>

namespace game {

class Game;

// Builds the play's pickups, rockets, particles, flashes, goal markers and the pet's
// death explosion, and plugs them into a game's hooks. The HUD and the messages reach
// these pieces through `hooks`, filled by whoever builds them; an empty hook is skipped.
class GamePieces {
public:
    struct Hooks {
        // HUD read-outs.
        std::function<void(const std::string& text)> setCoinsText;
        std::function<void(const std::string& text)> setPawsText;
        // The travel bar's current target label takes its passed look.
        std::function<void()> setTravelTargetPassed;
        // Instructions that pause the play while they show.
        std::function<void()> showPawTokensInstruction;
        std::function<void()> showStageGoalPassedInstruction;
        // The near-miss pop-up, in world coordinates, on top of the overlay layer.
        std::function<void(double x, double y)> showNearMiss;
    };
    static inline Hooks hooks;

    // Call before Game::init: fills the spawn, flash, particle and goal hooks of the game
    // (a goal hook already set is kept and chained), the object pool's factories and the
    // pet's death clip.
    static void install(Game& game);
};

} // namespace game
