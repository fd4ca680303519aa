/*
 * Builds an event, moving the by-value name in to spare a second copy.
 */
#include "events/ApplicationEvent.hpp"

#include <utility>

namespace game {

ApplicationEvent::ApplicationEvent(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

} // namespace game
