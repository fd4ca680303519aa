/*
 * Runs queued starts from a one-timer loop: begin arms the timer, and each firing takes one start
 * off the front, runs it and arms the timer again. Exceptions stop at the loop, so one failing
 * start doesn't hold back those behind it.
 */
#include "ServiceStartChain.hpp"

#include "platform/runtime/Log.hpp"

#include <exception>
#include <utility>

namespace game {

ServiceStartChain::ServiceStartChain(platform::TimerService& timers) : timers_(timers) {}

ServiceStartChain::~ServiceStartChain() {
    cancel();
}

void ServiceStartChain::add(std::string name, std::function<void()> start, bool silentFailure) {
    starts_.push_back({std::move(name), std::move(start), silentFailure});
}

void ServiceStartChain::begin() {
    cancel();
    arm();
}

void ServiceStartChain::cancel() {
    if (timer_ != 0) {
        timers_.cancelTimer(timer_);
        timer_ = 0;
    }
}

void ServiceStartChain::arm() {
    timer_ = timers_.startTimer(INTERVAL_MS, [this] { runNext(); });
}

void ServiceStartChain::runNext() {
    timer_ = 0;
    if (starts_.empty()) {
        return;
    }
    Start start = std::move(starts_.front());
    // Removed before it runs, so a start that throws isn't tried again.
    starts_.pop_front();
    try {
        if (start.run) {
            start.run();
        }
    } catch (const std::exception& e) {
        if (!start.silentFailure) {
            platform::logLine(start.name + " failed to start : " + e.what());
        }
    } catch (...) {
        if (!start.silentFailure) {
            platform::logLine(start.name + " failed to start");
        }
    }
    // Armed even after the last start: the next firing finds the queue empty and ends the chain.
    arm();
}

} // namespace game
