#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

#include <memory>

namespace game {

// How many pets wait in reserve behind the one in play.
class HudPetInfo : public platform::DisplayObjectContainer {
public:
    HudPetInfo();

    // `petsBroughtIn` is the roster index of the pet in play or being brought in.
    void invalidate(int petsBroughtIn);

    std::shared_ptr<platform::TextField> text;
};

} // namespace game
