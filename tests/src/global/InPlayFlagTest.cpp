/*
 * Pins down how a delayed flip of Application::inPlay behaves: it lands once when due, and a later
 * decision about the flag cancels it. The fixture puts a manual timer service in the application's
 * environment and starts with the flag false. Tests then move time by hand and read the flag.
 */
#include "global/InPlayFlag.hpp"

#include "Application.hpp"
#include "platform/runtime/ManualTimerService.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace game {
namespace {

class InPlayFlagTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::setEnvironment({{}, &timers, nullptr, nullptr});
        InPlayFlag::reset();
        Application::inPlay = false;
    }
    void TearDown() override {
        InPlayFlag::reset();
        Application::setEnvironment({});
        Application::inPlay = true;
    }
    // Time passes only through advance(), so the exact moment of a flip can be tested without
    // waiting.
    platform::ManualTimerService timers;
};

TEST_F(InPlayFlagTest, ADelayedFlipInvertsTheFlagOnceWhenDue) {
    InPlayFlag::flip(500);
    EXPECT_TRUE(InPlayFlag::isResumePending());
    // One short of the delay of 500 the flag is still false, and the next step of 1 lands the
    // flip. The 5000 after that would show a timer that repeats.
    timers.advance(499);
    EXPECT_FALSE(Application::inPlay);
    timers.advance(1);
    EXPECT_TRUE(Application::inPlay);
    EXPECT_FALSE(InPlayFlag::isFlipPending());
    timers.advance(5000);
    EXPECT_TRUE(Application::inPlay);
}

// Whatever decides the flag next, the flip still waiting never lands after it.
TEST_F(InPlayFlagTest, EveryLaterDecisionDropsTheWaitingFlip) {
    struct Case {
        const char* name;
        std::function<void()> decide;
        bool expected;
    };
    // Declared outside the loop so that it is still alive when the last row has made it the
    // environment's timer service.
    platform::ManualTimerService otherTimers;
    for (const Case& row : {
             Case{"a flip at once", [] { InPlayFlag::flip(); }, true},
             Case{"a play starting", [] { InPlayFlag::set(true); }, true},
             Case{"the tally", [] { InPlayFlag::set(false); }, false},
             Case{"a scene change", [] { InPlayFlag::cancelPending(); }, false},
             Case{"a new launch on other timers",
                  [&] {
                      InPlayFlag::reset();
                      Application::setEnvironment({{}, &otherTimers, nullptr, nullptr});
                  },
                  false},
         }) {
        SCOPED_TRACE(row.name);
        Application::setEnvironment({{}, &timers, nullptr, nullptr});
        Application::inPlay = false;
        InPlayFlag::flip(500);
        // Stops at 200 of 500, with the flip still waiting. The 1000 after the decision passes its
        // due time, so a flip left behind would invert the flag and break the expected value in
        // each row.
        timers.advance(200);
        row.decide();
        EXPECT_FALSE(InPlayFlag::isFlipPending());
        timers.advance(1000);
        EXPECT_EQ(Application::inPlay, row.expected);
    }
}

} // namespace
} // namespace game
