/*
 * Keeps listeners in one vector in registration order, each with an id and a shared function. The
 * vector lives in a shared Entries object, which tokens use to remove their listener and which a
 * running delivery holds as well. Removal and delivery are both written so that listener code may
 * re-enter the dispatcher at any point where it runs.
 */
#include "global/BroadcastDispatcher.hpp"

#include <algorithm>
#include <utility>

namespace game {

class BroadcastDispatcher::Entries final : public platform::ListenerRegistry {
public:
    struct Entry {
        std::string type;
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> list;
    // Ids only grow and are not reused on removal, so a stale id cannot hit a newer listener.
    ListenerId nextId = 1;

    // Reached through a token. An id already removed by other means is simply not found.
    void removeListener(ListenerId id) override {
        const auto found =
            std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
        if (found == list.end()) {
            return;
        }
        // Goes last, with the list in order again: its captures may hold tokens.
        const std::shared_ptr<Listener> dropped = std::move(found->listener);
        list.erase(found);
    }

    bool holdsListener(ListenerId id) const override {
        return std::any_of(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
    }

    // The removed listeners go last, with the list in order again: their captures may
    // hold tokens that come back here.
    template <typename Matches> void removeWhere(Matches matches) {
        // Declared before the erase so it is destroyed after it, on return.
        std::vector<std::shared_ptr<Listener>> dropped;
        for (Entry& e : list) {
            if (matches(e)) {
                // Moving out leaves a null pointer, which marks the entry for the erase below.
                // With ids 1, 2, 3 and only 2 matching, listener 2 moves to dropped, its entry
                // turns null, and 1 and 3 stay in order.
                dropped.push_back(std::move(e.listener));
            }
        }
        std::erase_if(list, [](const Entry& e) { return !e.listener; });
    }
};

BroadcastDispatcher::BroadcastDispatcher() : entries_(std::make_shared<Entries>()) {}

BroadcastDispatcher::~BroadcastDispatcher() = default;

BroadcastDispatcher::ListenerId BroadcastDispatcher::addEventListener(const std::string& type,
                                                                      Listener listener) {
    const ListenerId id = entries_->nextId++;
    entries_->list.push_back({type, id, std::make_shared<Listener>(std::move(listener))});
    return id;
}

platform::ListenerToken BroadcastDispatcher::subscribe(const std::string& type, Listener listener) {
    const ListenerId id = addEventListener(type, std::move(listener));
    // Passing the shared entries rather than this lets the token work without a pointer to the
    // dispatcher.
    return platform::ListenerToken(entries_, id);
}

void BroadcastDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    // Both id and name must match; a mismatch leaves the list as it was.
    entries_->removeWhere([&](const Entries::Entry& e) { return e.id == id && e.type == type; });
}

bool BroadcastDispatcher::hasEventListener(const std::string& type) const {
    return listenerCount(type) > 0;
}

std::size_t BroadcastDispatcher::listenerCount(const std::string& type) const {
    const std::vector<Entries::Entry>& list = entries_->list;
    return static_cast<std::size_t>(std::count_if(
        list.begin(), list.end(), [&](const Entries::Entry& e) { return e.type == type; }));
}

void BroadcastDispatcher::dispatchEvent(const ApplicationEvent& event) {
    // Held, and the ids taken first: the list may change under the listeners' feet.
    const std::shared_ptr<Entries> entries = entries_;
    // Example: 1, 2 and 3 are due, and 1 removes 2 and adds 4. Then 2 is no longer found and is
    // skipped, 3 runs, and 4 is not in this list.
    std::vector<ListenerId> due;
    for (const Entries::Entry& e : entries->list) {
        if (e.type == event.type()) {
            due.push_back(e.id);
        }
    }
    for (ListenerId id : due) {
        // Searched afresh for each id, because any listener may have changed the vector and so
        // invalidated iterators into it.
        auto found = std::find_if(entries->list.begin(), entries->list.end(),
                                  [&](const Entries::Entry& e) { return e.id == id; });
        if (found == entries->list.end()) {
            continue;
        }
        // Keep the function alive even if it removes itself while running.
        std::shared_ptr<Listener> keep = found->listener;
        (*keep)(event);
    }
}

void BroadcastDispatcher::removeAllListeners() {
    entries_->removeWhere([](const Entries::Entry&) { return true; });
}

} // namespace game
