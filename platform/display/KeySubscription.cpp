/*
 * Wraps a key handler in an event listener that passes on the key code and ignores events of that
 * name which are not KeyboardEvents.
 */
#include "platform/display/KeySubscription.hpp"

#include "platform/display/KeyboardEvent.hpp"

#include <utility>

namespace platform {

ListenerToken subscribeToKey(EventDispatcher& source, const char* type, KeyHandler onKey) {
    return source.subscribe(type, [onKey = std::move(onKey)](Event& event) {
        if (const auto* key = dynamic_cast<const KeyboardEvent*>(&event)) {
            onKey(key->keyCode());
        }
    });
}

} // namespace platform
