#pragma once

#include "events/ApplicationEvent.hpp"
#include "global/BroadcastDispatcher.hpp"

namespace game {

// The one dispatcher of the broadcast bus, made at first use, alive for the run.
BroadcastDispatcher& broadcaster();

// Delivers the event to every listener of its name before returning.
void dispatchBroadcastEvent(const ApplicationEvent& event);

} // namespace game
