#pragma once

#include "messages/InstructionsMessageContainer.hpp"

namespace game {

// The shop is worth a visit: on every results screen from the fourth counted play on,
// until the player opens the shop from a results screen (which sets tut4).
class InstructionsVisitShopMessage : public InstructionsMessageContainer {
public:
    InstructionsVisitShopMessage();

    static bool isDue();
    // True when it showed the message.
    static bool showIfDue(const std::shared_ptr<platform::DisplayObjectContainer>& container);
};

} // namespace game
