#include "global/BroadcastDispatcher.hpp"

#include <algorithm>

namespace game {

BroadcastDispatcher::ListenerId BroadcastDispatcher::addEventListener(const std::string& type,
                                                                      Listener listener) {
    const ListenerId id = nextId_++;
    entries_.push_back({type, id, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void BroadcastDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    std::erase_if(entries_, [&](const Entry& e) { return e.id == id && e.type == type; });
}

bool BroadcastDispatcher::hasEventListener(const std::string& type) const {
    return listenerCount(type) > 0;
}

std::size_t BroadcastDispatcher::listenerCount(const std::string& type) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [&](const Entry& e) { return e.type == type; }));
}

void BroadcastDispatcher::dispatchEvent(const ApplicationEvent& event) {
    // Take the ids first: the list may change under the listeners' feet.
    std::vector<ListenerId> due;
    for (const Entry& e : entries_) {
        if (e.type == event.type()) {
            due.push_back(e.id);
        }
    }
    for (ListenerId id : due) {
        auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.id == id; });
        if (found == entries_.end()) {
            continue;
        }
        // Keep the function alive even if it removes itself while running.
        std::shared_ptr<Listener> keep = found->listener;
        (*keep)(event);
    }
}

void BroadcastDispatcher::removeAllListeners() {
    entries_.clear();
}

} // namespace game
