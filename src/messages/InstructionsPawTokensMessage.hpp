#pragma once

#include "messages/PausingInstructionsMessageContainer.hpp"

namespace game {

// What paw tokens are: shown when the first token comes into view, or after a retry
// once every target of the planet is passed.
class InstructionsPawTokensMessage : public PausingInstructionsMessageContainer {
public:
    InstructionsPawTokensMessage();

    // The in-play trigger: while the help is unseen and the wallet holds coins. Sets and
    // saves the flag; true when it showed the message.
    static bool showInPlayOnce(const std::shared_ptr<platform::DisplayObjectContainer>& container);
};

} // namespace game
