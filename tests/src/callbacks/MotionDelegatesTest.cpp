/*
 * Checks two delegates that tie an object's display state to a motion's progress: one shows the
 * object when play starts, the other takes it off its parent when the motion completes.
 */
#include "animation/motion/AlphaMotion.hpp"
#include "callbacks/MotionHideBeforeStartDelegate.hpp"
#include "callbacks/MotionRemoveFromDisplayDelegate.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The quad is hidden as soon as the delegate is in place, before any update. At 1/60 s per update,
// 17 updates reach about 0.283 s and the 18th reaches the 0.3 s delay.
TEST(MotionHideBeforeStartDelegate, HidesUntilTheStartDelayHasPassed) {
    const auto quad = std::make_shared<platform::Quad>(10, 10);
    game::AlphaMotion fade;
    fade.setDisplayObject(quad);
    fade.setParameters(0);
    fade.setStartDelay(0.3);
    fade.setDelegate(std::make_shared<game::MotionHideBeforeStartDelegate>(quad));
    EXPECT_FALSE(quad->visible());
    for (int i = 0; i < 17; ++i) {
        fade.update();
    }
    EXPECT_FALSE(quad->visible());
    fade.update();
    EXPECT_TRUE(quad->visible());
}

// A repeat type of 2 makes three cycles, so the quad must keep its parent through the first two.
// With true passed to the delegate, it is disposed as well as removed.
TEST(MotionRemoveFromDisplayDelegate, RemovesOnlyAfterTheLastCycle) {
    const auto parent = std::make_shared<platform::DisplayObjectContainer>();
    const auto quad = std::make_shared<platform::Quad>(10, 10);
    parent->addChild(quad);
    game::AlphaMotion fade;
    fade.setDisplayObject(quad);
    fade.setParameters(0);
    fade.setDuration(0.1);
    fade.setRepeatType(2);
    fade.setDelegate(std::make_shared<game::MotionRemoveFromDisplayDelegate>(quad, true));
    for (int i = 0; i < 2; ++i) {
        fade.advanceTime(0.1);
        EXPECT_EQ(quad->parent(), parent.get());
    }
    fade.advanceTime(0.1);
    EXPECT_EQ(quad->parent(), nullptr);
    EXPECT_TRUE(quad->isDisposed());
}

} // namespace
