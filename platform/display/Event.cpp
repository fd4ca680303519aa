/*
 * Stores the name, bubbling flag and payload an event is built with.
 */
#include "platform/display/Event.hpp"

#include <utility>

namespace platform {

Event::Event(std::string type, bool bubbles, std::any data)
    : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}

} // namespace platform
