#include "utils/NavigationStack.hpp"

#include <utility>

namespace game {

std::vector<NavigationStack::Handler>& NavigationStack::events() {
    static std::vector<Handler> list;
    return list;
}

void NavigationStack::addEvent(Handler handler) {
    events().push_back(std::move(handler));
}

void NavigationStack::addEvent(Handler handler, std::weak_ptr<const void> owner) {
    events().push_back([owner = std::move(owner), handler = std::move(handler)] {
        if (!owner.expired() && handler) {
            handler();
        }
    });
}

NavigationStack::Handler NavigationStack::getLast() {
    return events().empty() ? Handler{} : events().back();
}

void NavigationStack::triggerLast() {
    Handler handler = popLast();
    if (handler) {
        handler();
    }
}

NavigationStack::Handler NavigationStack::popLast() {
    if (events().empty()) {
        return {};
    }
    Handler handler = std::move(events().back());
    events().pop_back();
    return handler;
}

void NavigationStack::clear() {
    // Handlers may own screens whose teardown touches the stack: drop them outside it.
    std::vector<Handler> dropped;
    dropped.swap(events());
}

bool NavigationStack::isEmpty() {
    return events().empty();
}

int NavigationStack::getLength() {
    return static_cast<int>(events().size());
}

} // namespace game
