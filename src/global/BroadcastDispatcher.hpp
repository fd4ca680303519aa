#pragma once

#include "events/ApplicationEvent.hpp"
#include "platform/display/ListenerToken.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Listeners by event name, called synchronously in registration order.
// A listener is removed by the id its registration gave, since functions
// cannot be compared, or by dropping the token `subscribe` gave. Listeners may
// add or remove listeners while an event is being delivered: one removed before
// its turn is not called, one added during the delivery waits for the next event.
class BroadcastDispatcher {
public:
    using Listener = std::function<void(const ApplicationEvent&)>;
    using ListenerId = platform::ListenerId;

    BroadcastDispatcher();
    BroadcastDispatcher(const BroadcastDispatcher&) = delete;
    BroadcastDispatcher& operator=(const BroadcastDispatcher&) = delete;
    ~BroadcastDispatcher();

    // The id is never 0, so 0 can stand for "not registered".
    ListenerId addEventListener(const std::string& type, Listener listener);
    // The listener stays for as long as the token holds it.
    [[nodiscard]] platform::ListenerToken subscribe(const std::string& type, Listener listener);
    // Removing an unknown id, or one under another name, does nothing.
    void removeEventListener(const std::string& type, ListenerId id);
    bool hasEventListener(const std::string& type) const;
    std::size_t listenerCount(const std::string& type) const;

    void dispatchEvent(const ApplicationEvent& event);

    void removeAllListeners();

private:
    class Entries;
    // Shared so tokens can hold it weakly: tokens may outlive the dispatcher.
    std::shared_ptr<Entries> entries_;
};

} // namespace game
