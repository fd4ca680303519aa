#pragma once

#include "display/ImageButton.hpp"
#include "messages/InstructionsMessageContainer.hpp"

#include <functional>

namespace game {

// The offer to get coins or paw tokens after a refused purchase or unlock. The creator
// sets what its buy button does before the entrance.
class InstructionsGetStuffMessage : public InstructionsMessageContainer {
public:
    InstructionsGetStuffMessage();

    // Counts one refusal of this launch; true when the hint is due with it: the first
    // refusal of a launch, then every third (3rd, 6th, 9th ...).
    static bool countRefusal();
    // Counts the refusal and, when due, shows the hint on `container` with `onBuy` on its
    // buy button. Returns the hint shown, or none.
    static std::shared_ptr<InstructionsGetStuffMessage>
    showAfterRefusal(const std::shared_ptr<platform::DisplayObjectContainer>& container,
                     std::function<void()> onBuy);

    std::shared_ptr<ImageButton> buyButton;
};

} // namespace game
