#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>

namespace game {

// Builds a message, lays it on top of `container` and starts its entrance.
template <class Message>
std::shared_ptr<Message>
showInstructionsMessage(const std::shared_ptr<platform::DisplayObjectContainer>& container) {
    auto message = std::make_shared<Message>();
    if (container) {
        container->addChild(message);
    }
    message->animateIn();
    return message;
}

} // namespace game
