/*
 * Backs the bus with a function-local static, so static initialisation order does not matter.
 */
#include "global/Broadcaster.hpp"

namespace game {

BroadcastDispatcher& broadcaster() {
    static BroadcastDispatcher dispatcher;
    return dispatcher;
}

void dispatchBroadcastEvent(const ApplicationEvent& event) {
    broadcaster().dispatchEvent(event);
}

} // namespace game
