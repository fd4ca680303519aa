#pragma once

#include "events/ApplicationEvent.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Listeners by event name, called synchronously in registration order.
// A listener is removed by the id its registration gave, since functions
// cannot be compared. Listeners may add or remove listeners while an event is
// being delivered: one removed before its turn is not called, one added during
// the delivery waits for the next event.
class BroadcastDispatcher {
public:
    using Listener = std::function<void(const ApplicationEvent&)>;
    using ListenerId = std::uint64_t;

    // The id is never 0, so 0 can stand for "not registered".
    ListenerId addEventListener(const std::string& type, Listener listener);
    // Removing an unknown id, or one under another name, does nothing.
    void removeEventListener(const std::string& type, ListenerId id);
    bool hasEventListener(const std::string& type) const;
    std::size_t listenerCount(const std::string& type) const;

    void dispatchEvent(const ApplicationEvent& event);

    void removeAllListeners();

private:
    struct Entry {
        std::string type;
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
};

} // namespace game
