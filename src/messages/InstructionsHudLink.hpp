#pragma once

#include "display/TouchButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <functional>
#include <memory>

namespace game {

// The pieces of the play's HUD that the fuel and swap-pets instructions lift above their
// backdrop, and the next-pet handler of the game, handed to the messages when they are
// made. Without parts the messages show their panel alone.
struct InstructionsHudLink {
    std::shared_ptr<platform::DisplayObjectContainer> hud;
    std::shared_ptr<platform::DisplayObject> fuelBar;
    std::shared_ptr<platform::DisplayObject> petsInfo;
    std::shared_ptr<TouchButton> nextPetButton;
    // What the next-pet button does in the play (the game's next-pet handler).
    std::function<void()> playNextPet;
};

} // namespace game
