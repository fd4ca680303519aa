#pragma once

#include "messages/PausingInstructionsMessageContainer.hpp"

namespace game {

// How to fly: shown over the play at the end of the first launch.
class InstructionsControlsMessage : public PausingInstructionsMessageContainer {
public:
    InstructionsControlsMessage();
};

} // namespace game
