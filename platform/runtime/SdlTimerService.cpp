/*
 * Keeps callbacks in a map ordered by due time and id, plus a second map from id to due time from
 * which cancelTimer() rebuilds the key; the two must change together. startTimer() only records a
 * timer, and fireDue() runs it.
 */
#include "platform/runtime/SdlTimerService.hpp"

#include "platform/runtime/UncaughtErrorHook.hpp"

#include <algorithm>

namespace platform {

SdlTimerService::SdlTimerService(TimeSource& time)
    : time_(time), originMicros_(time.steadyMicros()) {}

std::int64_t SdlTimerService::nowMs() const {
    return (time_.steadyMicros() - originMicros_) / 1000;
}

TimerId SdlTimerService::startTimer(std::int64_t delayMs, std::function<void()> callback) {
    const TimerId id = nextId_++;
    const std::int64_t due = nowMs() + std::max<std::int64_t>(delayMs, 0);
    timers_.emplace(Key{due, id}, std::move(callback));
    dueById_.emplace(id, due);
    return id;
}

void SdlTimerService::cancelTimer(TimerId id) {
    auto found = dueById_.find(id);
    if (found == dueById_.end()) {
        return;
    }
    timers_.erase(Key{found->second, id});
    dueById_.erase(found);
}

void SdlTimerService::fireDue(UncaughtErrorHook* guard) {
    const std::int64_t now = nowMs();
    // Both limits are fixed before the loop: ids from firstLater up were started by these
    // callbacks and are skipped, and a slow callback does not make further timers due in this
    // call.
    const TimerId firstLater = nextId_;
    // Each round looks again from the start: a callback may cancel or start timers.
    for (;;) {
        auto next = std::find_if(timers_.begin(), timers_.end(), [&](const auto& entry) {
            return entry.first.first > now || entry.first.second < firstLater;
        });
        if (next == timers_.end() || next->first.first > now) {
            return;
        }
        // Taken out of both maps before it runs, so a callback that cancels its own id finds
        // nothing.
        auto callback = std::move(next->second);
        dueById_.erase(next->first.second);
        timers_.erase(next);
        if (!callback) {
            continue;
        }
        if (guard) {
            guard->run(callback);
        } else {
            callback();
        }
    }
}

std::optional<std::int64_t> SdlTimerService::msUntilNextDue() const {
    if (timers_.empty()) {
        return std::nullopt;
    }
    return std::max<std::int64_t>(timers_.begin()->first.first - nowMs(), 0);
}

} // namespace platform
