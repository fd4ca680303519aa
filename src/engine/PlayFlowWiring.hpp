#pragma once

#include <string>

namespace game {

class Game;
class Hud;

// Connects a play to its HUD, its cannon, its goal markers and the tally at its end,
// through the game's hooks. The HUD is the one of `Hud::instance` when a hook runs.
class PlayFlowWiring {
public:
    // Everything a play needs from outside the world, before `init` of the game: the
    // in-play messages, then the hooks below.
    static void installPlay(Game& game);
    // The HUD, cannon, goal and tally hooks only, and the HUD link of the instructions.
    static void install(Game& game);

    // The pieces of the hooks, for the game scene and for tests.
    static void resetHud(const Game& game, Hud& hud);
    static void setUpGoalMarkers(Game& game, Hud& hud);
    static void showNextPetOption(Game& game, Hud& hud, const std::string& nextPetType);
    static void addBonusGoal(Hud& hud, double levelTarget);
    // The tally, then the award message when a hat was won, then the post-play screens.
    static void showResults(const Game& game);
};

} // namespace game
