/*
 * Drives a timer service whose clock moves only through advance. Callbacks log the clock as they
 * run, which shows both their order and that time stops at each due point on the way to the end of
 * the window.
 */
#include "platform/runtime/ManualTimerService.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ManualTimerService;

TEST(ManualTimerService, FiresInDueOrderWithClockAtDueTime) {
    ManualTimerService timers;
    std::vector<std::string> log;
    timers.startTimer(500, [&] { log.push_back("b@" + std::to_string(timers.nowMs())); });
    timers.startTimer(100, [&] { log.push_back("a@" + std::to_string(timers.nowMs())); });
    timers.startTimer(500, [&] { log.push_back("c@" + std::to_string(timers.nowMs())); });
    // One millisecond short of 500, so only the timer at 100 may fire; the next step of 1 reaches
    // the other two, which fire in the order they were started.
    timers.advance(499);
    EXPECT_EQ(log, (std::vector<std::string>{"a@100"}));
    timers.advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "b@500", "c@500"}));
    EXPECT_EQ(timers.nowMs(), 500);
}

TEST(ManualTimerService, CancelIsSafeForUnknownAndFiredTimers) {
    ManualTimerService timers;
    int fired = 0;
    const auto id = timers.startTimer(10, [&] { ++fired; });
    const auto other = timers.startTimer(20, [&] { ++fired; });
    timers.cancelTimer(other);
    timers.advance(30);
    timers.cancelTimer(id);
    timers.cancelTimer(0);
    timers.cancelTimer(12345);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST(ManualTimerService, TimerStartedInsideCallbackFiresWithinSameWindow) {
    ManualTimerService timers;
    std::vector<std::int64_t> firedAt;
    timers.startTimer(100, [&] {
        firedAt.push_back(timers.nowMs());
        // Due at 100 + 100 = 200, which still lies inside the 250 ms window, so the same advance
        // must fire it.
        timers.startTimer(100, [&] { firedAt.push_back(timers.nowMs()); });
    });
    timers.advance(250);
    EXPECT_EQ(firedAt, (std::vector<std::int64_t>{100, 200}));
    EXPECT_EQ(timers.nowMs(), 250);
}

} // namespace
