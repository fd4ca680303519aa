#pragma once

#include "messages/InstructionsHudLink.hpp"
#include "wiring/PlayPiecesWiring.hpp"

#include <memory>
#include <string>

namespace game {

class Game;
class Hud;

// Connects a play to its HUD and its cannon through the game's hooks: the read-outs, the
// pet roster, the goal markers of the world and of the travel bar.
class PlayHudWiring {
public:
    static void wire(Game& game, const std::shared_ptr<Hud>& hud,
                     PlayPiecesWiring::GoalMarkers markers);

    // The HUD's parts the fuel and swap-pets helps lift, and the next-pet handler.
    static InstructionsHudLink linkOf(Game& game, const std::shared_ptr<Hud>& hud);

    // The pieces of the hooks, for tests.
    static void resetHud(const Game& game, Hud& hud);
    static void setUpGoalMarkers(Game& game, Hud& hud);
    static void showNextPetOption(Game& game, Hud& hud, const std::string& nextPetType);
    static void addBonusGoal(Hud& hud, double levelTarget);
};

} // namespace game
