#pragma once

#include "platform/runtime/TimerService.hpp"

#include <map>
#include <utility>

namespace platform {

// A clock that moves only when told to: tests drive time by hand with it.
class ManualTimerService : public TimerService {
public:
    std::int64_t nowMs() const override { return now_; }
    TimerId startTimer(std::int64_t delayMs, std::function<void()> callback) override;
    void cancelTimer(TimerId id) override;
    std::optional<std::int64_t> msUntilNextDue() const override {
        if (timers_.empty()) {
            return std::nullopt;
        }
        return timers_.begin()->first.first > now_ ? timers_.begin()->first.first - now_ : 0;
    }
    // The date moves with the clock from a settable origin.
    std::int64_t nowDateMs() const override { return dateOriginMs_ + now_; }
    void setDateOriginMs(std::int64_t ms) { dateOriginMs_ = ms; }

    // Moves the clock forward, firing every timer that falls due, in due order
    // (ties in start order), each with the clock set to its due time.
    void advance(std::int64_t ms);

    std::size_t pendingCount() const { return timers_.size(); }

private:
    using Key = std::pair<std::int64_t, TimerId>; // due time, then start order
    std::map<Key, std::function<void()>> timers_;
    std::map<TimerId, std::int64_t> dueById_;
    std::int64_t now_ = 0;
    std::int64_t dateOriginMs_ = 0;
    TimerId nextId_ = 1;
};

} // namespace platform
