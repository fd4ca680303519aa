/*
 * Checks when a motion engine sits on its clock and how clock time reaches the motions it holds.
 * The engine joins the clock when a motion is added, and leaves it when removals empty it, on
 * pause and on destroy. Time then flows from the clock through the engine into plain delays, whose
 * passed time shows what arrived.
 */
#include "animation/motion/MotionEngine.hpp"
#include "animation/motion/DelayMotion.hpp"
#include "platform/display/Clock.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::shared_ptr<game::DelayMotion> delay(double duration) {
    auto motion = std::make_shared<game::DelayMotion>();
    motion->setDuration(duration);
    return motion;
}

class MotionEngineTest : public testing::Test {
protected:
    std::shared_ptr<platform::Clock> clock = std::make_shared<platform::Clock>();
    std::shared_ptr<game::MotionEngine> engine = std::make_shared<game::MotionEngine>(clock);

    bool registered() const { return clock->contains(engine.get()); }
};

TEST_F(MotionEngineTest, JoinsTheClockOnFirstAddAndStaysAfterCompletions) {
    EXPECT_FALSE(registered());
    const auto motion = delay(0.1);
    engine->addObject(motion);
    engine->addObject(delay(1));
    EXPECT_TRUE(registered());
    EXPECT_EQ(clock->size(), 1u);
    clock->advanceTime(2);
    EXPECT_TRUE(motion->getIsComplete());
    EXPECT_TRUE(engine->getObjects().getIsEmpty());
    // Completions emptied the engine, yet it stays registered, unlike after a removal.
    EXPECT_TRUE(registered());
}

TEST_F(MotionEngineTest, LeavesWhenARemovalEmptiesIt) {
    const auto first = delay(1);
    const auto second = delay(1);
    engine->addObject(first);
    engine->addObject(second);
    engine->removeObject(first);
    EXPECT_TRUE(registered());
    engine->removeObject(nullptr);
    engine->removeMotionObject(second);
    // Removal by key leaves the engine on the clock, so the motion is added again and taken out
    // with removeObject to see it leave.
    EXPECT_TRUE(registered());
    engine->addObject(second);
    engine->removeObject(second);
    EXPECT_FALSE(registered());
    engine->addObject(first);
    EXPECT_TRUE(registered());
    engine->removeAll();
    EXPECT_FALSE(registered());
}

TEST_F(MotionEngineTest, AdvancesEveryMotionByTheElapsedSeconds) {
    const auto motion = delay(10);
    engine->addObject(motion);
    clock->advanceTime(0.25);
    clock->advanceTime(0.05);
    EXPECT_DOUBLE_EQ(motion->getPassedTime(), 0.3);
}

TEST_F(MotionEngineTest, PauseLeavesTheClockAndResumeJoinsIt) {
    const auto motion = delay(10);
    engine->addObject(motion);
    engine->pause();
    EXPECT_FALSE(registered());
    // A paused engine ignores even a direct call, whereas a paused MotionList still obeys
    // advanceTime and skips just update.
    engine->advanceTime(1);
    EXPECT_EQ(motion->getPassedTime(), 0);
    engine->resume();
    EXPECT_TRUE(registered());
    clock->advanceTime(1);
    EXPECT_DOUBLE_EQ(motion->getPassedTime(), 1);
}

TEST_F(MotionEngineTest, DestroyDestroysItsMotionsAndLeaves) {
    const auto motion = delay(10);
    engine->addObject(motion);
    engine->destroy();
    EXPECT_TRUE(motion->getIsDestroyed());
    EXPECT_FALSE(registered());
}

TEST(MotionEngine, WorksWithoutAFrameClock) {
    // With no clock given, the caller has to pass the time itself.
    game::MotionEngine engine;
    const auto motion = delay(1);
    engine.addObject(motion);
    engine.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(motion->getPassedTime(), 0.5);
}

} // namespace
