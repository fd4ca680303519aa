#pragma once

#include "messages/PausingInstructionsMessageContainer.hpp"

namespace game {

// Passing a target wins a hat: shown the first time a target is passed.
class InstructionsStageGoalPassedMessage : public PausingInstructionsMessageContainer {
public:
    InstructionsStageGoalPassedMessage();

    // Sets and saves the flag; true when it showed the message.
    static bool showOnce(const std::shared_ptr<platform::DisplayObjectContainer>& container);
};

} // namespace game
