#pragma once

#include "messages/InstructionsMessageContainer.hpp"

namespace game {

// What the shop offers: shown on the first shop screen of a profile.
class InstructionsShopMessage : public InstructionsMessageContainer {
public:
    InstructionsShopMessage();

    // Sets the flag and saves at once; true when it showed the message.
    static bool showOnce(const std::shared_ptr<platform::DisplayObjectContainer>& container);
};

} // namespace game
