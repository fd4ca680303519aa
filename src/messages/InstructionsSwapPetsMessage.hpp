#pragma once

#include "display/TouchButton.hpp"
#include "messages/InstructionsHudLink.hpp"
#include "messages/LiftedHudParts.hpp"
#include "messages/PausingInstructionsMessageContainer.hpp"

#include <functional>

namespace game {

// How to swap pets: shown at the first low fuel while another pet can still come in. The
// fuel bar, pet panel and next-pet button are lifted above the backdrop; the next-pet
// button closes the message, lets the play run at once and swaps the pet.
class InstructionsSwapPetsMessage : public PausingInstructionsMessageContainer {
public:
    explicit InstructionsSwapPetsMessage(const InstructionsHudLink& link = {});
    ~InstructionsSwapPetsMessage() override;

    void animateIn() override;
    void animateOut() override;
    void dispose() override;

protected:
    std::shared_ptr<platform::Image> infoMessage1;
    std::shared_ptr<platform::Image> infoMessage2;

private:
    void onNextPetTap();
    void restoreHud();

    LiftedHudParts hudParts_;
    std::shared_ptr<TouchButton> nextPetButton_;
    std::function<void()> playNextPet_;
};

} // namespace game
