/*
 * Keeps the back handlers in one vector whose last element is the top, each under its own id.
 * Reads of the top or the length first prune entries whose owner has expired, while a token's
 * lookups by id go straight to the list. A handler leaves the vector before it is run or
 * destroyed, since either may call back into the stack and change the list.
 */
#include "utils/NavigationStack.hpp"

#include "platform/display/DisplayObject.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace game {

std::vector<NavigationStack::Entry>& NavigationStack::events() {
    static std::vector<Entry> list;
    return list;
}

std::uint64_t NavigationStack::append(Handler handler, std::weak_ptr<const void> owner,
                                      bool owned) {
    // Ids start at 1, which leaves 0 to mean a token without an entry.
    static std::uint64_t lastId = 0;
    const std::uint64_t id = ++lastId;
    // An empty weak_ptr also reads as expired; the flag is what keeps entries pushed without an
    // owner from being pruned.
    events().push_back({id, std::move(handler), std::move(owner), owned});
    return id;
}

void NavigationStack::addEvent(Handler handler) {
    append(std::move(handler), {}, false);
}

void NavigationStack::addEvent(Handler handler, std::weak_ptr<const void> owner) {
    append(std::move(handler), std::move(owner), true);
}

NavigationEntry NavigationStack::push(Handler handler) {
    return NavigationEntry(append(std::move(handler), {}, false));
}

void NavigationStack::addEventFor(platform::DisplayObject& screen, Handler handler) {
    screen.keepUntilDisposed(std::make_shared<NavigationEntry>(push(std::move(handler))));
}

void NavigationStack::prune() {
    auto& list = events();
    if (std::none_of(list.begin(), list.end(), [](const Entry& e) { return e.ownerGone(); })) {
        return;
    }
    // Handlers may own screens whose teardown touches the stack: they go outside it.
    std::vector<Entry> dropped;
    // Stable, so the survivors keep their order: with A, B and C pushed and B's owner gone, A and
    // C remain and C is still on top.
    auto kept = std::stable_partition(list.begin(), list.end(),
                                      [](const Entry& e) { return !e.ownerGone(); });
    std::move(kept, list.end(), std::back_inserter(dropped));
    list.erase(kept, list.end());
}

bool NavigationStack::contains(std::uint64_t id) {
    const auto& list = events();
    return std::any_of(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
}

void NavigationStack::remove(std::uint64_t id) {
    auto& list = events();
    auto it = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
    if (it == list.end()) {
        return;
    }
    // Outlives the erase: what the handler captured is destroyed on return, when the entry is
    // already off the list.
    const Entry dropped = std::move(*it);
    list.erase(it);
}

NavigationStack::Handler NavigationStack::getLast() {
    prune();
    return events().empty() ? Handler{} : events().back().handler;
}

void NavigationStack::triggerLast() {
    Handler handler = popLast();
    // Empty for an empty stack, and also for an entry pushed with an empty function; calling it
    // would throw.
    if (handler) {
        handler();
    }
}

NavigationStack::Handler NavigationStack::popLast() {
    prune();
    if (events().empty()) {
        return {};
    }
    Handler handler = std::move(events().back().handler);
    events().pop_back();
    return handler;
}

void NavigationStack::clear() {
    // Handlers may own screens whose teardown touches the stack: drop them outside it.
    std::vector<Entry> dropped;
    dropped.swap(events());
}

bool NavigationStack::isEmpty() {
    prune();
    return events().empty();
}

int NavigationStack::getLength() {
    prune();
    return static_cast<int>(events().size());
}

} // namespace game
