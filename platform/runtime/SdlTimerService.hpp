#pragma once

#include "platform/runtime/TimeSource.hpp"
#include "platform/runtime/TimerService.hpp"

#include <map>
#include <optional>
#include <utility>

namespace platform {

class UncaughtErrorHook;

// Timers on real time that fire only when the frame loop calls fireDue(), so every
// callback runs on the main thread between frames.
class SdlTimerService : public TimerService {
public:
    explicit SdlTimerService(TimeSource& time);

    std::int64_t nowMs() const override;
    std::int64_t nowDateMs() const override { return time_.epochMs(); }
    TimerId startTimer(std::int64_t delayMs, std::function<void()> callback) override;
    void cancelTimer(TimerId id) override;

    // Fires the timers due now, in due order (ties in start order). Timers started by
    // these callbacks wait for the next call, so a timer that re-arms itself with no
    // delay cannot hold the loop. Callbacks run through `guard` when one is given.
    void fireDue(UncaughtErrorHook* guard = nullptr);

    // Milliseconds until the next timer is due (0 when overdue); empty with no timers.
    std::optional<std::int64_t> msUntilNextDue() const override;
    std::size_t pendingCount() const { return timers_.size(); }

private:
    using Key = std::pair<std::int64_t, TimerId>; // due time, then start order
    TimeSource& time_;
    std::int64_t originMicros_;
    std::map<Key, std::function<void()>> timers_;
    std::map<TimerId, std::int64_t> dueById_;
    TimerId nextId_ = 1;
};

} // namespace platform
