/*
 * Runs SdlTimerService over a time source moved by hand. Moving the time fires nothing by itself:
 * callbacks run only inside fireDue, which lets the tests settle what belongs to one pass, in
 * which order timers run, and what happens when a callback cancels, starts a timer or throws.
 */
#include "platform/runtime/SdlTimerService.hpp"

#include "platform/runtime/ManualTimeSource.hpp"
#include "platform/runtime/UncaughtErrorHook.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::ManualTimeSource;
using platform::SdlTimerService;

class SdlTimerServiceTest : public ::testing::Test {
protected:
    SdlTimerServiceTest() {
        time.advanceMs(12345); // the service counts from its own start
    }
    ManualTimeSource time;
    std::vector<std::string> log;
};

TEST_F(SdlTimerServiceTest, FiresDueTimersInDueThenStartOrder) {
    SdlTimerService timers(time);
    EXPECT_EQ(timers.nowMs(), 0);
    timers.startTimer(30, [&] { log.push_back("c"); });
    timers.startTimer(10, [&] { log.push_back("a"); });
    timers.startTimer(10, [&] { log.push_back("b"); });
    const auto cancelled = timers.startTimer(5, [&] { log.push_back("x"); });
    timers.cancelTimer(cancelled);
    timers.cancelTimer(cancelled);
    // The cancelled 5 ms timer no longer counts, so the next one due is at 10; cancelling it twice
    // does no harm.
    EXPECT_EQ(timers.msUntilNextDue(), 10);

    time.advanceMs(9);
    timers.fireDue();
    EXPECT_TRUE(log.empty());
    // The time is now 9 + 25 = 34 ms, past all three timers, so one pass fires them: the two due
    // at 10 in start order, then the one at 30.
    time.advanceMs(25);
    timers.fireDue();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    // With no timer left there is no wait to report, so the result is empty rather than 0.
    EXPECT_FALSE(timers.msUntilNextDue());
}

TEST_F(SdlTimerServiceTest, TimersStartedWhileFiringWaitForTheNextPass) {
    SdlTimerService timers(time);
    std::function<void()> rearm = [&] {
        log.push_back("tick");
        // A delay of 0 is due at once. If the running pass also took in new timers, this callback
        // would keep it going without end.
        timers.startTimer(0, rearm);
    };
    timers.startTimer(0, rearm);
    timers.fireDue();
    EXPECT_EQ(log.size(), 1u);
    timers.fireDue();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SdlTimerServiceTest, CallbackMayCancelALaterDueTimer) {
    SdlTimerService timers(time);
    // Captured by reference, because the id is known only after the first timer has been started.
    platform::TimerId second = 0;
    timers.startTimer(1, [&] {
        log.push_back("first");
        timers.cancelTimer(second);
    });
    second = timers.startTimer(1, [&] { log.push_back("second"); });
    time.advanceMs(1);
    timers.fireDue();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    // Both timers were due in the same pass, so cancelling must also work on one that is already
    // due and waiting its turn.
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(SdlTimerServiceTest, ThrowingCallbackIsReportedAndTheRestStillFire) {
    SdlTimerService timers(time);
    platform::UncaughtErrorHook guard;
    std::vector<std::string> errors;
    guard.setHandler([&](const platform::UncaughtError& e) { errors.push_back(e.message); });
    timers.startTimer(0, [] { throw std::runtime_error("timer broke"); });
    timers.startTimer(0, [&] { log.push_back("after"); });
    // The hook is handed to this pass, which reports the exception there and goes on to the next
    // timer.
    timers.fireDue(&guard);
    EXPECT_EQ(errors, (std::vector<std::string>{"timer broke"}));
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

TEST_F(SdlTimerServiceTest, DateComesFromTheTimeSource) {
    time.setDateOriginMs(1'700'000'000'000);
    SdlTimerService timers(time);
    // The date counts from the source's origin and includes the 12345 ms that passed before the
    // service was made, whereas nowMs starts at 0.
    EXPECT_EQ(timers.nowDateMs(), 1'700'000'000'000 + 12345);
}

} // namespace
