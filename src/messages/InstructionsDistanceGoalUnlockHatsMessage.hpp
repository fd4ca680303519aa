#pragma once

#include "messages/InstructionsMessageContainer.hpp"

namespace game {

// General hats are won by passing targets: shown at every tap on one not owned.
class InstructionsDistanceGoalUnlockHatsMessage : public InstructionsMessageContainer {
public:
    InstructionsDistanceGoalUnlockHatsMessage();
};

} // namespace game
