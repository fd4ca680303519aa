#pragma once

#include "platform/runtime/TimerService.hpp"

#include <deque>
#include <functional>
#include <string>

namespace game {

// Starts the outside services one at a time, a fixed interval apart, so none of
// them competes with the first seconds of the main menu. Every start is guarded:
// a failure is logged (or dropped, for a silent start) and the chain goes on.
class ServiceStartChain {
public:
    static constexpr std::int64_t INTERVAL_MS = 5000;

    explicit ServiceStartChain(platform::TimerService& timers);
    ~ServiceStartChain();
    ServiceStartChain(const ServiceStartChain&) = delete;
    ServiceStartChain& operator=(const ServiceStartChain&) = delete;

    void add(std::string name, std::function<void()> start, bool silentFailure = false);
    // Runs the first start one interval from now, then one more each interval.
    void begin();
    void cancel();

    std::size_t pendingCount() const { return starts_.size(); }
    bool isRunning() const { return timer_ != 0; }

private:
    struct Start {
        std::string name;
        std::function<void()> run;
        bool silentFailure;
    };
    void arm();
    void runNext();

    platform::TimerService& timers_;
    std::deque<Start> starts_;
    platform::TimerId timer_ = 0;
};

} // namespace game
