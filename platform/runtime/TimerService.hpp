#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

using TimerId = std::uint64_t;

// The millisecond clock and one-shot timers. Timers fire on the main thread,
// between frames; the game never sees a timer fire inside another call.
class TimerService {
public:
    virtual ~TimerService() = default;

    // Milliseconds since the service started; never goes backwards.
    virtual std::int64_t nowMs() const = 0;

    // Calls `callback` once, `delayMs` from now (0 or less: at the next firing point).
    // The id is never 0, so 0 can stand for "no timer".
    virtual TimerId startTimer(std::int64_t delayMs, std::function<void()> callback) = 0;

    // Cancelling a timer that fired, was cancelled or never existed does nothing.
    virtual void cancelTimer(TimerId id) = 0;
    // Milliseconds until the next timer falls due (0 when one is overdue); none without one.
    virtual std::optional<std::int64_t> msUntilNextDue() const = 0;

    // The date: milliseconds since 1970-01-01 UTC.
    virtual std::int64_t nowDateMs() const {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

} // namespace platform
