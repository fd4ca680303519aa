/*
 * Turns a back press into a navigation step followed by a broadcast.
 */
#include "global/BackKey.hpp"

#include "events/ApplicationEvent.hpp"
#include "global/Broadcaster.hpp"
#include "utils/NavigationStack.hpp"

namespace game {

void pressBackKey() {
    if (!NavigationStack::isEmpty()) {
        NavigationStack::triggerLast();
    }
    // Sent even after a handler ran, so listeners cannot take BACK to mean the press is still
    // unhandled.
    dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::BACK));
}

} // namespace game
