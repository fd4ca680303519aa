#pragma once

#include "messages/InstructionsHudLink.hpp"
#include "messages/LiftedHudParts.hpp"
#include "messages/PausingInstructionsMessageContainer.hpp"

namespace game {

// What fuel is: shown at the first low fuel when the swap-pets help is not. The HUD's
// fuel bar and pet panel are lifted above the backdrop next to a pointing label.
class InstructionsFuelMessage : public PausingInstructionsMessageContainer {
public:
    explicit InstructionsFuelMessage(const InstructionsHudLink& link = {});

    void animateIn() override;
    void animateOut() override;
    void dispose() override;

protected:
    std::shared_ptr<platform::Image> infoMessage1;
    LiftedHudParts hudParts;
};

} // namespace game
