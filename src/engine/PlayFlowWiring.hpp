#pragma once

namespace game {

class Game;
class Hud;

// Connects a play to its HUD, cannon, goal markers and end-of-play flow.
class PlayFlowWiring {
public:
    // Fills the game's hooks for the HUD read-outs, the next-pet button and the end of
    // the play. Call before `init`.
    static void install(Game& game);
    // After `init`: the HUD's first read-outs, the cannon and the goal marker.
    static void preparePlay(Game& game, Hud& hud);
    // Shows the next-pet button for the pet a swap would bring.
    static void showNextPetOption(Game& game, Hud& hud);
};

} // namespace game
