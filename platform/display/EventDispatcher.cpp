/*
 * Keeps listeners in a table made on first use and calls them when an event is dispatched, first
 * on the target and then, if the event bubbles, up the chain. Removal empties a slot at once, but
 * the slot leaves the list only when no pass over that table is running, so a pass can go by
 * index. Tokens reach the same table through a weak pointer. Callables taken out are destroyed
 * after the table is in order again, because their destruction can lead back into it.
 */
#include "platform/display/EventDispatcher.hpp"

#include "platform/display/PassDepthGuard.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {
// Shared by all dispatchers, so an id handed out by one never matches a listener of another.
ListenerId nextListenerId = 1;
}

class EventDispatcher::ListenerTable final : public ListenerRegistry {
public:
    struct Listener {
        ListenerId id;
        std::string type;
        std::shared_ptr<EventListener> function; // null once removed
    };
    std::vector<Listener> listeners;
    // While this is not 0, compact() leaves the list alone and the indices used by running passes
    // stay valid.
    int dispatchDepth = 0;

    void removeListener(ListenerId id) override {
        std::shared_ptr<EventListener> dropped;
        for (Listener& l : listeners) {
            if (l.id == id && l.function) {
                dropped = std::move(l.function);
            }
        }
        compact();
        // `dropped` goes last, with the list in order again: the listener's captures may
        // hold tokens that come back here.
    }

    bool holdsListener(ListenerId id) const override {
        return std::any_of(listeners.begin(), listeners.end(),
                           [id](const Listener& l) { return l.id == id && l.function; });
    }

    template <typename Matches> void removeWhere(Matches matches) {
        // Outlives the loop and compact(), so captures are destroyed only once the list is
        // consistent.
        std::vector<std::shared_ptr<EventListener>> dropped;
        for (Listener& l : listeners) {
            if (l.function && matches(l)) {
                dropped.push_back(std::move(l.function));
            }
        }
        compact();
    }

    void compact() {
        if (dispatchDepth == 0) {
            // Erases only slots already emptied, so no listener's captures are destroyed in the
            // middle of the erase.
            std::erase_if(listeners, [](const Listener& l) { return !l.function; });
        }
    }
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() = default;

EventDispatcher::ListenerTable& EventDispatcher::table() {
    if (!table_) {
        table_ = std::make_shared<ListenerTable>();
    }
    return *table_;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, EventListener listener) {
    const ListenerId id = nextListenerId++;
    // May reallocate the list during a pass, which is why invokeListeners() uses indices and not
    // iterators or references.
    table().listeners.push_back({id, type, std::make_shared<EventListener>(std::move(listener))});
    return id;
}

ListenerToken EventDispatcher::subscribe(const std::string& type, EventListener listener) {
    const ListenerId id = addEventListener(type, std::move(listener));
    return ListenerToken(table_, id);
}

void EventDispatcher::removeEventListener(ListenerId id) {
    if (table_) {
        table_->removeListener(id);
    }
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    if (table_) {
        table_->removeWhere([&type](const ListenerTable::Listener& l) { return l.type == type; });
    }
}

void EventDispatcher::removeEventListeners() {
    if (table_) {
        table_->removeWhere([](const ListenerTable::Listener&) { return true; });
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return table_ && std::any_of(table_->listeners.begin(), table_->listeners.end(),
                                 [&type](const ListenerTable::Listener& l) {
                                     // An emptied slot keeps its type until it is swept, so the
                                     // type alone does not prove a listener.
                                     return l.function && l.type == type;
                                 });
}

std::size_t EventDispatcher::heldListenerSlots() const {
    return table_ ? table_->listeners.size() : 0;
}

void EventDispatcher::invokeListeners(Event& event) {
    event.currentTarget_ = this;
    // Held, so the walk stays sound even if a listener lets this dispatcher go.
    const std::shared_ptr<ListenerTable> table = table_;
    if (!table) {
        return;
    }
    {
        PassDepthGuard pass(table->dispatchDepth);
        // Fixed when this object's turn comes: with 2 listeners held and the first adding a third,
        // the walk still ends after index 1.
        const std::size_t count = table->listeners.size();
        for (std::size_t i = 0; i < count && !event.stopsImmediately_; ++i) {
            if (table->listeners[i].type != event.type()) {
                continue;
            }
            // Held, so a listener may remove itself while it runs.
            std::shared_ptr<EventListener> function = table->listeners[i].function;
            // Null when an earlier listener in this pass, or a nested one, removed it.
            if (function) {
                (*function)(event);
            }
        }
    }
    // Runs after the guard's block has closed; a nested pass sweeps nothing and leaves it to the
    // outermost one.
    table->compact();
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // The whole chain is fixed, and held, before the first listener runs, so listeners
    // that reparent or release objects do not change who hears this event.
    std::vector<EventDispatcher*> chain{this};
    // An entry may be null, as the base keepAlive() returns; such an object is not held here.
    std::vector<std::shared_ptr<const void>> holds{keepAlive()};
    if (event.bubbles()) {
        // If endsBelow_ is not among the ancestors, the chain runs to the top; the target itself
        // is included in either case.
        for (EventDispatcher* p = bubbleParent(); p != nullptr && p != event.endsBelow_;
             p = p->bubbleParent()) {
            chain.push_back(p);
            holds.push_back(p->keepAlive());
        }
    }
    event.target_ = this;
    for (EventDispatcher* dispatcher : chain) {
        dispatcher->invokeListeners(event);
        // Checked only between objects, so after stopPropagation() the current object's remaining
        // listeners still run.
        if (event.stopsPropagation_) {
            break;
        }
    }
    return !event.isDefaultPrevented();
}

bool EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    // Lives on the stack, so listeners must not keep a pointer to it after they return.
    Event event(type, bubbles, std::move(data));
    return dispatchEvent(event);
}

} // namespace platform
