#pragma once

#include "messages/InstructionsMessageContainer.hpp"

namespace game {

// Locked sub-levels open by passing targets: shown at every tap on a locked one.
class InstructionsDistanceGoalUnlockSubLevelsMessage : public InstructionsMessageContainer {
public:
    InstructionsDistanceGoalUnlockSubLevelsMessage();
};

} // namespace game
