/*
 * Checks the free functions that put animatables and motions on the global frame clock and motion
 * engine. The fixture installs a fresh clock with an engine built on it and resets the globals
 * afterwards. Time moves only when a test advances the clock, and the tests look at whether the
 * engine sits on the clock as motions come and go.
 */
#include "global/FrameClock.hpp"
#include "global/GlobalServices.hpp"

#include "animation/motion/DelayMotion.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

struct Counter : platform::Animatable {
    void advanceTime(double) override { ++count; }
    int count = 0;
};

class FrameClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock comes first because the engine is constructed with it.
        GlobalServices::frameClock = std::make_shared<platform::Clock>();
        GlobalServices::motionEngine = std::make_shared<MotionEngine>(GlobalServices::frameClock);
    }
    void TearDown() override { GlobalServices::reset(); }
    static std::shared_ptr<DelayMotion> delay(double seconds) {
        auto motion = std::make_shared<DelayMotion>();
        motion->setDuration(seconds);
        return motion;
    }
    platform::Clock& clock() { return *GlobalServices::frameClock; }
};

TEST_F(FrameClockTest, RegisteringTwiceAdvancesOnceAndOneRemovalTakesItOff) {
    auto counter = std::make_shared<Counter>();
    addAnimatable(counter);
    // The second registration is ignored: one step of the clock gives a count of 1, not 2. The
    // repeated removal below is likewise harmless.
    addAnimatable(counter);
    clock().advanceTime(1.0 / 60);
    EXPECT_EQ(counter->count, 1);
    removeAnimateable(counter);
    removeAnimateable(counter);
    clock().advanceTime(1.0 / 60);
    EXPECT_EQ(counter->count, 1);
}

TEST_F(FrameClockTest, RemovingMotionsByTargetKeepsTheEngineOnTheClock) {
    int target = 0;
    auto motion = delay(10);
    motion->setObject(&target);
    addMotion(motion);
    EXPECT_TRUE(clock().contains(GlobalServices::motionEngine.get()));
    removeMotionObject(&target);
    EXPECT_TRUE(GlobalServices::motionEngine->getObjects().getIsEmpty());
    // Removal by target empties the engine's list yet leaves the engine on the clock, unlike
    // removeMotion on the last motion in the next test.
    EXPECT_TRUE(clock().contains(GlobalServices::motionEngine.get()));
}

TEST_F(FrameClockTest, RemovingTheLastMotionTakesTheEngineOff) {
    auto motion = delay(10);
    addMotion(motion);
    removeMotion(motion);
    removeMotion(nullptr);
    EXPECT_FALSE(clock().contains(GlobalServices::motionEngine.get()));
}

TEST_F(FrameClockTest, GameMotionsNeedAPlayInProgress) {
    auto motion = delay(10);
    // No game list is set yet, so this call has nowhere to put the motion. The length of 1 further
    // down comes from the second call alone.
    addGameMotion(motion);
    removeGameMotionObject(motion.get());
    MotionList gameList;
    GlobalServices::gameMotionList = &gameList;
    addGameMotion(motion);
    EXPECT_EQ(gameList.getLength(), 1);
    // The list is a local of this test, so the global pointer must let go of it before it is
    // destroyed.
    GlobalServices::gameMotionList = nullptr;
}

TEST_F(FrameClockTest, ScreenCentreIsTheStageCentreWhateverTheBounds) {
    GlobalServices::screenBounds = {150, 0, 500, 500};
    // Compares addresses: repeated calls hand out the same rectangle, not copies.
    EXPECT_EQ(&getScreenBounds(), &getScreenBounds());
    EXPECT_EQ(getScreenBounds().x, 150);
    EXPECT_EQ(getScreenCenter().x, 400);
    EXPECT_EQ(getScreenCenter().y, 250);
}

} // namespace
} // namespace game
