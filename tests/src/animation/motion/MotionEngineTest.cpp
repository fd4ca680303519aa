#include "animation/motion/MotionEngine.hpp"
#include "animation/interfaces/IFrameClock.hpp"
#include "animation/motion/DelayMotion.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A frame clock that only records registrations and advances them by hand.
struct FakeClock : game::IFrameClock {
    std::vector<std::weak_ptr<game::IFrameAnimatable>> objects;
    int adds = 0;
    int removes = 0;

    void add(const std::shared_ptr<game::IFrameAnimatable>& object) override {
        ++adds;
        if (!contains(object.get())) {
            objects.push_back(object);
        }
    }
    void remove(const game::IFrameAnimatable* object) override {
        ++removes;
        std::erase_if(objects,
                      [object](const auto& entry) { return entry.lock().get() == object; });
    }
    bool contains(const game::IFrameAnimatable* object) const {
        for (const auto& entry : objects) {
            if (entry.lock().get() == object) {
                return true;
            }
        }
        return false;
    }
    void frame(double seconds) {
        auto copy = objects;
        for (const auto& entry : copy) {
            if (const auto object = entry.lock()) {
                object->advanceTime(seconds);
            }
        }
    }
};

std::shared_ptr<game::DelayMotion> delay(double duration) {
    auto motion = std::make_shared<game::DelayMotion>();
    motion->setDuration(duration);
    return motion;
}

class MotionEngineTest : public testing::Test {
protected:
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<game::MotionEngine> engine = std::make_shared<game::MotionEngine>(clock);

    bool registered() const { return clock->contains(engine.get()); }
};

TEST_F(MotionEngineTest, JoinsTheClockOnFirstAddAndStaysAfterCompletions) {
    EXPECT_FALSE(registered());
    const auto motion = delay(0.1);
    engine->addObject(motion);
    engine->addObject(delay(1));
    EXPECT_TRUE(registered());
    EXPECT_EQ(clock->adds, 1);
    clock->frame(2);
    EXPECT_TRUE(motion->getIsComplete());
    EXPECT_TRUE(engine->getObjects().getIsEmpty());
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
    clock->frame(0.25);
    clock->frame(0.05);
    EXPECT_DOUBLE_EQ(motion->getPassedTime(), 0.3);
}

TEST_F(MotionEngineTest, PauseLeavesTheClockAndResumeJoinsIt) {
    const auto motion = delay(10);
    engine->addObject(motion);
    engine->pause();
    EXPECT_FALSE(registered());
    engine->advanceTime(1);
    EXPECT_EQ(motion->getPassedTime(), 0);
    engine->resume();
    EXPECT_TRUE(registered());
    clock->frame(1);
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
    game::MotionEngine engine;
    const auto motion = delay(1);
    engine.addObject(motion);
    engine.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(motion->getPassedTime(), 0.5);
}

} // namespace
