#pragma once

#include "menu/MenuOverlay.hpp"
#include "messages/InstructionsHudLink.hpp"

#include <functional>

namespace game {

class Game;

// Fills the message hooks of a play: the start banner, the fuel warnings, the first-run
// helps of a play, the word pop-ups, the boost overlays, the last-pet badge, the pet
// panels and the continue offer. `hudLink` gives the HUD as it stands when a message is
// made; the fuel warnings lie on the game scene when it has none. The continue offer's
// get-stuff button opens what `makeRewardsScreen` makes.
struct InPlayMessagesWiring {
    static void wire(Game& game, std::function<InstructionsHudLink()> hudLink,
                     std::function<MenuOverlay()> makeRewardsScreen);
};

} // namespace game
