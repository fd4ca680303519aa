/*
 * Keeps pending timers in two maps that must change together: timers_, ordered by due time and id,
 * shows which fires next, and dueById_ gives cancelTimer the key it needs.
 */
#include "platform/runtime/ManualTimerService.hpp"

#include <algorithm>

namespace platform {

TimerId ManualTimerService::startTimer(std::int64_t delayMs, std::function<void()> callback) {
    const TimerId id = nextId_++;
    const std::int64_t due = now_ + std::max<std::int64_t>(delayMs, 0);
    timers_.emplace(Key{due, id}, std::move(callback));
    dueById_.emplace(id, due);
    return id;
}

void ManualTimerService::cancelTimer(TimerId id) {
    auto found = dueById_.find(id);
    // Ids that have fired or were cancelled before are ignored.
    if (found == dueById_.end()) {
        return;
    }
    timers_.erase(Key{found->second, id});
    dueById_.erase(found);
}

void ManualTimerService::advance(std::int64_t ms) {
    const std::int64_t target = now_ + std::max<std::int64_t>(ms, 0);
    // Timers started by a callback for a time within the window fire in this call too.
    while (!timers_.empty() && timers_.begin()->first.first <= target) {
        auto first = timers_.begin();
        now_ = std::max(now_, first->first.first);
        // Both entries go before the call, so the callback may start or cancel timers. In
        // advance(100), a timer due at 30 that starts one of 50 sees it fire at 80.
        auto callback = std::move(first->second);
        dueById_.erase(first->first.second);
        timers_.erase(first);
        if (callback) {
            callback();
        }
    }
    now_ = target;
}

} // namespace platform
