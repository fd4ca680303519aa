#include "platform/runtime/FrameLoop.hpp"

#include "platform/runtime/ManualTimeSource.hpp"
#include "platform/runtime/SdlTimerService.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using platform::FrameLoop;
using platform::ManualTimeSource;
using platform::SdlTimerService;

// Steps over manual time and real timers; each pass is logged.
class RecordingSteps : public FrameLoop::Steps {
public:
    explicit RecordingSteps(ManualTimeSource& time) : timers(time) {}

    void pumpEvents() override {
        ++pumps;
        if (onPump) {
            onPump();
        }
    }
    void fireTimers() override { timers.fireDue(); }
    std::optional<std::int64_t> msUntilNextTimer() const override {
        return timers.msUntilNextDue();
    }
    void runFrame(double elapsed) override {
        frames.push_back(elapsed);
        log.push_back("frame@" + std::to_string(timers.nowMs()));
        if (onFrame) {
            onFrame();
        }
    }

    SdlTimerService timers;
    int pumps = 0;
    std::vector<double> frames;
    std::vector<std::string> log;
    std::function<void()> onPump;
    std::function<void()> onFrame;
};

class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoopTest() : steps(time), loop(time, steps) {}

    void runUntilMs(std::int64_t ms) {
        while (time.steadyMicros() < ms * 1000) {
            loop.runOnce();
        }
    }

    ManualTimeSource time;
    RecordingSteps steps;
    FrameLoop loop;
};

TEST_F(FrameLoopTest, SixtyFramesPerSecondWithFrameIntervals) {
    runUntilMs(1000);
    EXPECT_EQ(loop.frameCount(), 60);
    ASSERT_FALSE(steps.frames.empty());
    for (double elapsed : steps.frames) {
        EXPECT_NEAR(elapsed, 1.0 / 60, 1e-5);
    }
}

TEST_F(FrameLoopTest, TimersFireBetweenFramesInDueOrder) {
    steps.timers.startTimer(
        20, [&] { steps.log.push_back("b@" + std::to_string(steps.timers.nowMs())); });
    steps.timers.startTimer(
        5, [&] { steps.log.push_back("a@" + std::to_string(steps.timers.nowMs())); });
    runUntilMs(40);
    // The loop wakes for a timer even between frames, and a due timer fires before the
    // frame of the same pass.
    EXPECT_EQ(steps.log,
              (std::vector<std::string>{"frame@0", "a@5", "frame@16", "b@20", "frame@33"}));
}

TEST_F(FrameLoopTest, FrameRateZeroStopsFramesButNotEventsOrTimers) {
    runUntilMs(100);
    const auto framesBefore = loop.frameCount();
    loop.setFrameRate(0);
    int fired = 0;
    steps.timers.startTimer(500, [&] { ++fired; });
    const int pumpsBefore = steps.pumps;
    runUntilMs(1100);
    EXPECT_EQ(loop.frameCount(), framesBefore);
    EXPECT_EQ(fired, 1);
    EXPECT_GE(steps.pumps - pumpsBefore, 90); // the idle tick keeps pumping events

    loop.setFrameRate(60);
    runUntilMs(1200);
    ASSERT_GT(loop.frameCount(), framesBefore);
    // The first frame after the pause reports one interval, not the paused second.
    EXPECT_NEAR(steps.frames[static_cast<std::size_t>(framesBefore)], 1.0 / 60, 1e-5);
}

TEST_F(FrameLoopTest, StallReportsRealTimeCappedAndDoesNotBurst) {
    runUntilMs(50);
    const auto before = loop.frameCount();
    steps.onFrame = [&] {
        if (loop.frameCount() == before + 1) {
            time.advanceMs(300); // one slow frame
        }
    };
    runUntilMs(400);
    const auto index = static_cast<std::size_t>(before) + 1;
    ASSERT_GT(steps.frames.size(), index);
    // The frame after the slow one reports the time since the slow one began.
    EXPECT_NEAR(steps.frames[index], 0.3, 1e-6);
    // After the stall frames resume at the normal pace instead of catching up.
    for (std::size_t i = index + 1; i < steps.frames.size(); ++i) {
        EXPECT_NEAR(steps.frames[i], 1.0 / 60, 1e-5) << i;
    }

    steps.onFrame = [&] { time.advanceMs(5000); };
    loop.runOnce();
    loop.runOnce();
    EXPECT_DOUBLE_EQ(steps.frames.back(), FrameLoop::MAX_FRAME_SECONDS);
}

TEST_F(FrameLoopTest, StopDuringEventsSkipsTimersAndFrame) {
    int fired = 0;
    steps.timers.startTimer(0, [&] { ++fired; });
    steps.onPump = [&] { loop.requestStop(); };
    loop.run();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(loop.frameCount(), 0);
    EXPECT_EQ(steps.pumps, 1);
}

TEST_F(FrameLoopTest, NegativeOrNonFiniteRateMeansStopped) {
    loop.setFrameRate(-5);
    EXPECT_EQ(loop.frameRate(), 0);
    loop.setFrameRate(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(loop.frameRate(), 0);
    runUntilMs(100);
    EXPECT_EQ(loop.frameCount(), 0);
}

} // namespace
