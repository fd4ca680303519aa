#pragma once

#include "wiring/PlayShellHooks.hpp"

#include <memory>

namespace game {

class Game;
class Hud;

// The game scene's wiring: fills every hook of a new play, before its `init`, and checks
// that none is left empty.
struct PlayWiring {
    static void wire(Game& game, const std::shared_ptr<Hud>& hud, const PlayShellHooks& shell);
};

} // namespace game
