#include "platform/display/EventDispatcher.hpp"

#include "platform/display/PassDepthGuard.hpp"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
ListenerId nextListenerId = 1;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, EventListener listener) {
    const ListenerId id = nextListenerId++;
    listeners_.push_back({id, type, std::make_shared<EventListener>(std::move(listener))});
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    for (Listener& l : listeners_) {
        if (l.id == id) {
            l.function.reset();
        }
    }
    compact();
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    for (Listener& l : listeners_) {
        if (l.type == type) {
            l.function.reset();
        }
    }
    compact();
}

void EventDispatcher::removeEventListeners() {
    for (Listener& l : listeners_) {
        l.function.reset();
    }
    compact();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&type](const Listener& l) { return l.function && l.type == type; });
}

void EventDispatcher::compact() {
    if (dispatchDepth_ == 0) {
        std::erase_if(listeners_, [](const Listener& l) { return !l.function; });
    }
}

void EventDispatcher::invokeListeners(Event& event) {
    event.currentTarget_ = this;
    {
        PassDepthGuard pass(dispatchDepth_);
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count && !event.stopsImmediately_; ++i) {
            if (listeners_[i].type != event.type()) {
                continue;
            }
            // Held, so a listener may remove itself while it runs.
            std::shared_ptr<EventListener> function = listeners_[i].function;
            if (function) {
                (*function)(event);
            }
        }
    }
    compact();
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // The whole chain is fixed, and held, before the first listener runs, so listeners
    // that reparent or release objects do not change who hears this event.
    std::vector<EventDispatcher*> chain{this};
    std::vector<std::shared_ptr<const void>> holds{keepAlive()};
    if (event.bubbles()) {
        for (EventDispatcher* p = bubbleParent(); p != nullptr; p = p->bubbleParent()) {
            chain.push_back(p);
            holds.push_back(p->keepAlive());
        }
    }
    event.target_ = this;
    for (EventDispatcher* dispatcher : chain) {
        dispatcher->invokeListeners(event);
        if (event.stopsPropagation_) {
            break;
        }
    }
    return !event.isDefaultPrevented();
}

bool EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    return dispatchEvent(event);
}

} // namespace platform
