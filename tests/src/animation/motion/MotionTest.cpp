/*
 * Drives a motion by hand-picked time steps and checks which callbacks fire, in what order and at
 * what passed time. The table of cycle cases builds a fresh motion for each entry, attaches a
 * recorder, feeds in the steps and compares the complete log, so a missing, extra or misplaced
 * call fails the case. The single tests below it cover what a log can't show: pausing and reset,
 * step size, option bits, completion arguments, and callbacks that destroy the motion or replace
 * themselves while they run. Time moves only through advanceTime or update, so no test depends on
 * a real clock.
 */
#include "animation/motion/Motion.hpp"
#include "animation/data/constants/MotionObjectOptions.hpp"
#include "animation/data/constants/MotionRepeatTypes.hpp"
#include "src/animation/motion/MotionRecorder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using game::Motion;
using motiontest::MotionRecorder;
using Log = std::vector<std::string>;

// One timeline: the delays and duration in seconds, the steps fed to advanceTime one by one, and
// the whole log they must produce. Log entries carry the passed time with two decimals, so 0.3 +
// 0.3 is expected as "0.60".
struct CycleCase {
    const char* name;
    double startDelay;
    double duration;
    double endDelay;
    int repeatType;
    std::vector<double> steps;
    Log expected;
};

class MotionCycle : public testing::TestWithParam<CycleCase> {};

// The recorder is kept in a local until the comparison because the callbacks made by attach
// capture just a raw pointer to it. It is attached after the setup and before the first step, so
// the log holds calls made by advancing and none made earlier.
TEST_P(MotionCycle, CallsInOrderWithPassedTime) {
    const CycleCase& c = GetParam();
    Motion motion;
    motion.setStartDelay(c.startDelay);
    motion.setDuration(c.duration);
    motion.setEndDelay(c.endDelay);
    motion.setRepeatType(c.repeatType);
    const auto recorder = MotionRecorder::attach(motion);
    for (double step : c.steps) {
        motion.advanceTime(step);
    }
    EXPECT_EQ(recorder->log, c.expected);
}

// Passed time counts from the beginning of the start delay. With a delay of 0.5 and a duration of
// 0.5, steps of 0.3 give nothing at 0.30, start and update at 0.60, update at 0.90, and update
// then completion at 1.20, past the end at 1.00; the fifth step logs nothing. At a repeat the time
// is already 0.00 when the callbacks run, and the excess is lost: 0.15 into a 0.1 cycle doesn't
// put 0.05 into the next one. The delegate is called after the start callback but before the
// repeat and complete callbacks.
INSTANTIATE_TEST_SUITE_P(
    Timing, MotionCycle,
    testing::Values(
        CycleCase{"ZeroLengthCycleEndsInFirstAdvance",
                  0,
                  0,
                  0,
                  0,
                  {0.1, 0.1},
                  {"start 0.10", "delegate-start 0.10", "update 0.10", "delegate-complete 0.10",
                   "complete 0.10"}},
        CycleCase{"StartDelayWaitsThenPlaysFromCrossingStep",
                  0.5,
                  0.5,
                  0,
                  0,
                  {0.3, 0.3, 0.3, 0.3, 0.3},
                  {"start 0.60", "delegate-start 0.60", "update 0.60", "update 0.90", "update 1.20",
                   "delegate-complete 1.20", "complete 1.20"}},
        CycleCase{"EndDelayStillPlaysFrames",
                  0,
                  0.2,
                  0.1,
                  0,
                  {0.1, 0.1, 0.1},
                  {"start 0.10", "delegate-start 0.10", "update 0.10", "update 0.20", "update 0.30",
                   "delegate-complete 0.30", "complete 0.30"}},
        CycleCase{"RepeatTwoGivesThreeCycles",
                  0,
                  0.1,
                  0,
                  2,
                  {0.1, 0.1, 0.1, 0.1},
                  {"start 0.10", "delegate-start 0.10", "update 0.10", "delegate-repeat 0.00",
                   "repeat 0.00", "start 0.10", "delegate-start 0.10", "update 0.10",
                   "delegate-repeat 0.00", "repeat 0.00", "start 0.10", "delegate-start 0.10",
                   "update 0.10", "delegate-complete 0.10", "complete 0.10"}},
        CycleCase{"EndlessRepeatDropsExcessAndNeverCompletes",
                  0,
                  0.1,
                  0,
                  game::MotionRepeatTypes::INFINITE,
                  {0.15, 0.15},
                  {"start 0.15", "delegate-start 0.15", "update 0.15", "delegate-repeat 0.00",
                   "repeat 0.00", "start 0.15", "delegate-start 0.15", "update 0.15",
                   "delegate-repeat 0.00", "repeat 0.00"}},
        CycleCase{"StepLandingOnStartDelayStartsOnce",
                  0.5,
                  1,
                  0,
                  0,
                  {0.25, 0.25, 0.25},
                  {"start 0.50", "delegate-start 0.50", "update 0.50", "update 0.75"}},
        CycleCase{
            "ZeroStepsDoNotStartAgain",
            0,
            1,
            0,
            0,
            {0, 0, 0.5},
            {"start 0.00", "delegate-start 0.00", "update 0.00", "update 0.00", "update 0.50"}},
        CycleCase{"ZeroStepAfterReachingDelayDoesNotStartAgain",
                  0.5,
                  1,
                  0,
                  0,
                  {0.5, 0},
                  {"start 0.50", "delegate-start 0.50", "update 0.50", "update 0.50"}},
        CycleCase{"EveryRepeatWaitsItsStartDelayAgain",
                  0.2,
                  0.1,
                  0,
                  1,
                  {0.2, 0.1, 0.1, 0.1},
                  {"start 0.20", "delegate-start 0.20", "update 0.20", "update 0.30",
                   "delegate-repeat 0.00", "repeat 0.00", "start 0.20", "delegate-start 0.20",
                   "update 0.20"}}),
    [](const testing::TestParamInfo<CycleCase>& param) { return std::string(param.param.name); });

// Five one-second steps while paused leave the time at 0.25, so resuming continues from there
// instead of catching up.
TEST(Motion, PausedAndCompletedMotionsAccrueNoTime) {
    Motion motion;
    motion.setDuration(1);
    motion.advanceTime(0.25);
    motion.pause();
    for (int i = 0; i < 5; ++i) {
        motion.advanceTime(1);
    }
    EXPECT_DOUBLE_EQ(motion.getPassedTime(), 0.25);
    motion.resume();
    motion.advanceTime(1);
    EXPECT_TRUE(motion.getIsComplete());
    motion.advanceTime(1);
    // The step that completes the motion is counted in full, 0.25 + 1 = 1.25, without clamping to
    // the duration of 1. The step after completion adds nothing, or this would read 2.25.
    EXPECT_DOUBLE_EQ(motion.getPassedTime(), 1.25);
    motion.reset();
    EXPECT_FALSE(motion.getIsComplete());
    EXPECT_EQ(motion.getPassedTime(), 0);
}

// Three ways to turn a call into elapsed time, each on its own motion with a duration of 10 so
// that none of them completes. Plain update adds 1/60 s by default.
TEST(Motion, UpdateStepsFixedDeltaAndFrameBasedIgnoresSeconds) {
    Motion stepped;
    stepped.setDuration(10);
    stepped.update();
    stepped.update();
    EXPECT_DOUBLE_EQ(stepped.getPassedTime(), 2.0 / 60.0);

    Motion frameBased;
    frameBased.setDuration(10);
    frameBased.setFrameBased(true);
    frameBased.advanceTime(0.5);
    // In frame-based mode the 0.5 passed in is ignored and one frame of 1/60 s is added instead.
    EXPECT_DOUBLE_EQ(frameBased.getPassedTime(), 1.0 / 60.0);

    Motion fast;
    fast.setDuration(10);
    fast.setDeltaSpeed(2);
    fast.advanceTime(0.25);
    // The speed factor scales the step before it is added: 0.25 * 2 = 0.5. With no start delay
    // set, the offset time equals the passed time.
    EXPECT_DOUBLE_EQ(fast.getPassedTime(), 0.5);
    EXPECT_DOUBLE_EQ(fast.getOffsetTime(), 0.5);
}

// The later argument list replaces the one given with the callback as a whole, even when its
// length differs, and leaves the callback in place.
TEST(Motion, CompletionCallbackReceivesItsArguments) {
    Motion motion;
    std::vector<int> seen;
    motion.setOnComplete(
        [&](const game::MotionParams& params) {
            for (const auto& value : params) {
                seen.push_back(std::any_cast<int>(value));
            }
        },
        {1, 2});
    motion.setOnCompleteParams({7, 8, 9});
    // No duration was set, and a motion left at its defaults has zero length, so a step of 0 is
    // enough to complete it.
    motion.advanceTime(0);
    EXPECT_EQ(seen, (std::vector<int>{7, 8, 9}));
}

// The callback holds a reference to the argument list while it swaps that list for another. The
// list in use must therefore stay alive until the call returns, and the new one must show up on
// the next completion.
TEST(Motion, CompletionMayReplaceItsArgumentsWhileReadingThem) {
    Motion motion;
    std::vector<std::string> seen;
    motion.setOnComplete(
        [&](const game::MotionParams& params) {
            // Replacing comes before reading on purpose: were the running call's list overwritten
            // in place, the read below would give "next" or touch freed memory. The long string
            // matters because a short one could sit inside the string object and hide a use of
            // freed heap storage.
            motion.setOnCompleteParams({std::string("next")});
            seen.push_back(std::any_cast<std::string>(params.front()));
        },
        {std::string("first argument, long enough to live on the heap")});
    motion.advanceTime(0);
    // Reset makes the motion run again but keeps the callback and its arguments, so the second
    // completion sees "next".
    motion.reset();
    motion.advanceTime(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"first argument, long enough to live on the heap",
                                              "next"}));
}

// Setting a callback raises its bit and setting null clears it. Start and complete own bits 1 and
// 8 between them, as clearing both leaves 2 | 4.
TEST(Motion, SettersKeepTheOptionBitsInStep) {
    Motion motion;
    motion.setOnStart([] {});
    motion.setOnUpdate([] {});
    motion.setOnRepeat([] {});
    motion.setOnComplete([] {});
    EXPECT_EQ(motion.getOptions(), 1 | 2 | 4 | 8);
    motion.setOnStart(nullptr);
    motion.setOnComplete(nullptr);
    EXPECT_EQ(motion.getOptions(), 2 | 4);
    // The delegate differs from the callbacks here: passing null still raises its bit, 16. A set
    // bit alone is thus no proof that there is something to call.
    motion.setDelegate(nullptr);
    EXPECT_EQ(motion.getOptions(), 2 | 4 | 16);
}

// Raises the callback bits by hand with no callable or delegate stored, so the motion must check
// for a target as well as the bit. One repeat means two zero-length cycles: the first advance goes
// through the repeat path, the second through completion.
TEST(Motion, FlagsWithNothingBehindThemCallNothing) {
    Motion motion;
    motion.setRepeatType(1);
    motion.setOptions(
        game::MotionObjectOptions::COMPLETE_CALLBACK | game::MotionObjectOptions::UPDATE_CALLBACK |
        game::MotionObjectOptions::REPEAT_CALLBACK | game::MotionObjectOptions::START_CALLBACK |
        game::MotionObjectOptions::DELEGATE_CALLBACK);
    motion.advanceTime(0);
    motion.advanceTime(0);
    EXPECT_TRUE(motion.getIsComplete());
}

// After destroy, further calls to destroy, advanceTime and update are harmless no-ops: the destroy
// callback isn't run again, no update fires and no time accrues. A destroyed motion also doesn't
// count as complete.
TEST(Motion, DestroyRunsOnceAndLeavesAnInertMotion) {
    Motion motion;
    motion.setDuration(1);
    int destroyed = 0;
    int updates = 0;
    motion.setOnDestroy([&] { ++destroyed; });
    motion.setOnUpdate([&] { ++updates; });
    motion.destroy();
    motion.destroy();
    motion.advanceTime(0.5);
    motion.update();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(motion.getIsDestroyed());
    EXPECT_FALSE(motion.getIsComplete());
    EXPECT_EQ(motion.getOptions(), 0);
    EXPECT_EQ(motion.getPassedTime(), 0);
}

// Copies of one shared pointer are placed in the callbacks and in the completion arguments, so the
// weak pointer expires only if destroy releases each of them. The completion callback captures
// nothing, which leaves its argument list as the sole holder on that path.
TEST(Motion, DestroyLetsGoOfEveryCallbackItsArgumentsAndTheDelegate) {
    Motion motion;
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    motion.setOnStart([held] {});
    motion.setOnUpdate([held] {});
    motion.setOnRepeat([held] {});
    motion.setOnComplete([](const game::MotionParams&) {}, {held});
    motion.setOnDestroy([held] {});
    auto delegate = std::make_shared<MotionRecorder>();
    const std::weak_ptr<MotionRecorder> watchDelegate = delegate;
    // Moved in, so that no local reference keeps the delegate alive and hides a leak.
    motion.setDelegate(std::move(delegate));
    // From here the motion's copies are the only owners; the check before destroy proves that they
    // do hold the value.
    held.reset();
    EXPECT_FALSE(watch.expired());
    motion.destroy();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(watchDelegate.expired());
}

// The start callback destroys its own motion and then still reads its captured state, so the
// motion must keep the running callable alive until it returns even though destroy has dropped it.
TEST(Motion, DestroyFromItsOwnCallbackStopsTheAdvance) {
    auto motion = std::make_shared<Motion>();
    Log log;
    // The captured pointer keeps nothing alive once destroy drops the callbacks.
    auto big = std::make_shared<std::string>("captured state that must outlive the call");
    motion->setOnStart([&log, raw = motion.get(), big] {
        log.push_back("start " + *big);
        raw->destroy();
        log.push_back("still here " + *big);
    });
    motion->setOnUpdate([&log] { log.push_back("update"); });
    motion->setOnComplete([&log] { log.push_back("complete"); });
    big.reset();
    // With zero duration this one step would go on to update and complete. A log of two entries
    // shows that the advance stops as soon as the start callback returns.
    motion->advanceTime(1);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(motion->getIsDestroyed());
    EXPECT_FALSE(motion->getIsComplete());
}

// The replacement is stored while the old callable is still running. It takes effect from the next
// advance and isn't called a second time within the same one.
TEST(Motion, CallbackMayReplaceItselfWhileRunning) {
    Motion motion;
    motion.setDuration(1);
    Log log;
    motion.setOnUpdate([&] {
        log.push_back("first");
        motion.setOnUpdate([&] { log.push_back("second"); });
    });
    motion.advanceTime(0.1);
    motion.advanceTime(0.1);
    EXPECT_EQ(log, (Log{"first", "second"}));
}

// Playing turns true with the first advance, even inside the start delay; play started waits until
// the delay has been reached, here at 0.25 + 0.25 = 0.5.
TEST(Motion, PlayingAndPlayStartedFollowTheCycle) {
    Motion motion;
    motion.setStartDelay(0.5);
    motion.setDuration(1);
    EXPECT_FALSE(motion.getIsPlaying());
    motion.advanceTime(0.25);
    EXPECT_TRUE(motion.getIsPlaying());
    EXPECT_FALSE(motion.getHasPlayStarted());
    motion.advanceTime(0.25);
    EXPECT_TRUE(motion.getHasPlayStarted());
    EXPECT_DOUBLE_EQ(motion.getTotalDuration(), 1.5);
    // Measured from the beginning of the cycle, 0.5 + 1, and not as time remaining: 0.5 s have
    // already passed and the value is still 1.5.
    EXPECT_DOUBLE_EQ(motion.getTimeToDurationEnd(), 1.5);
}

} // namespace
