#pragma once

#include "platform/display/Event.hpp"
#include "platform/display/ListenerToken.hpp"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

using EventListener = std::function<void(Event&)>;

// Listeners by event name. Listeners may add and remove listeners (their own included)
// while an event is being dispatched: a listener removed during a dispatch is not called
// afterwards in it, one added during a dispatch is first called by the next dispatch.
class EventDispatcher {
public:
    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    // The id is never 0, so 0 can stand for "no listener".
    ListenerId addEventListener(const std::string& type, EventListener listener);
    // The listener stays for as long as the token holds it.
    [[nodiscard]] ListenerToken subscribe(const std::string& type, EventListener listener);
    void removeEventListener(ListenerId id);
    // Without a type: every listener of this object.
    void removeEventListeners(const std::string& type);
    void removeEventListeners();
    bool hasEventListener(const std::string& type) const;
    // Slots held, counting removed listeners still waiting for a dispatch to end.
    std::size_t heldListenerSlots() const;

    // Calls the listeners of the target, then those of its ancestors when the event
    // bubbles. Returns false when a listener prevented the default action.
    virtual bool dispatchEvent(Event& event);
    bool dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

protected:
    // Next object on the way up; display objects answer their parent.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // Keeps the object alive while its listeners run; display objects share themselves.
    virtual std::shared_ptr<const void> keepAlive() const { return nullptr; }
    // Calls this object's own listeners only.
    void invokeListeners(Event& event);

private:
    class ListenerTable;
    // Made with the first listener; shared so tokens can hold it weakly, and a dispatch
    // can hold it while its listeners run.
    std::shared_ptr<ListenerTable> table_;
    ListenerTable& table();
};

} // namespace platform
