/*
 * Checks how an eased motion turns elapsed time into a value: when it captures its start, how
 * delays and duration divide the time, and what repeats, a second add and destruction do to that
 * capture. The tests drive a small motion over a local double, so the outcome of a step is read
 * straight from that variable. Settings are made before the first step, and time is fed in by
 * hand.
 */
#include "animation/motion/EaseEquationMotion.hpp"
#include "animation/easing/Linear.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/MotionList.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Moves one plain double, capturing its start the way property motions do.
class ValueMotion : public game::EaseEquationMotion {
public:
    // Keeps a reference, so the double has to outlive the motion.
    ValueMotion(double& moved, double to) : value(moved), target(to) {}
    int captures = 0;

protected:
    void onBeforeStart() override {
        ++captures;
        start = value;
    }
    void applyPosition(double progress) override {
        EaseEquationMotion::applyPosition(progress);
        value = start + (target - start) * progress;
    }

private:
    double& value;
    double target;
    double start = 0;
};

TEST(EaseEquationMotion, DefaultsToHalfASecondOfQuadraticEaseOut) {
    double value = 1;
    ValueMotion motion(value, 0);
    motion.advanceTime(0.25);
    // Quadratic ease-out at half time is 1 - 0.5 * 0.5 = 0.75, so the value is 1 + (0 - 1) * 0.75
    // = 0.25.
    EXPECT_DOUBLE_EQ(value, 0.25);
    motion.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(value, 0);
    EXPECT_TRUE(motion.getIsComplete());
}

TEST(EaseEquationMotion, CapturesStartWhereTheValueStandsWhenTheDelayHasPassed) {
    double value = 0;
    ValueMotion motion(value, 10);
    motion.setEaseEquation(game::Linear::none);
    motion.setDuration(1);
    motion.setStartDelay(1);
    motion.advanceTime(0.5);
    value = 4;
    motion.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(value, 4);
    motion.advanceTime(0.5);
    // Half of the active second has run from the captured 4: 4 + (10 - 4) * 0.5 = 7.
    EXPECT_DOUBLE_EQ(value, 7);
}

TEST(EaseEquationMotion, StartCallbackRunsBeforeTheCapture) {
    double value = 0;
    ValueMotion motion(value, 10);
    motion.setEaseEquation(game::Linear::none);
    motion.setDuration(1);
    motion.setStartDelay(0.5);
    motion.setOnStart([&] { value = 6; });
    motion.advanceTime(0.75);
    // The step ends 0.25 s into the active part, giving 6 + (10 - 6) * 0.25 = 7. A capture made
    // before the callback would give 2.5.
    EXPECT_DOUBLE_EQ(value, 7);
}

TEST(EaseEquationMotion, ShowsTheValueAtTheTimeIntoTheActivePart) {
    double value = 0;
    ValueMotion motion(value, 1);
    motion.setEaseEquation(game::Linear::none);
    motion.setDuration(1);
    motion.setStartDelay(0.5);
    motion.advanceTime(0.3);
    motion.advanceTime(0.3);
    // The second step crosses the delay: 0.6 s elapsed less 0.5 s leaves 0.1 s, not the full 0.3 s
    // step.
    EXPECT_NEAR(value, 0.1, 1e-12);
}

TEST(EaseEquationMotion, HoldsTheEndValueThroughTheEndDelay) {
    double value = 0;
    ValueMotion motion(value, 1);
    motion.setDuration(0.2);
    motion.setEndDelay(0.3);
    motion.advanceTime(0.2);
    EXPECT_DOUBLE_EQ(value, 1);
    // Disturbing the value shows that a step within the end delay writes the end value again.
    value = 5;
    motion.advanceTime(0.1);
    EXPECT_DOUBLE_EQ(value, 1);
}

TEST(EaseEquationMotion, ZeroDurationJumpsToTheTargetWithoutTheCurve) {
    double value = 0.5;
    ValueMotion motion(value, 0);
    motion.setDuration(0);
    motion.advanceTime(0.01);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(motion.getIsComplete());
}

TEST(EaseEquationMotion, OwnRepeatsKeepTheFirstCaptureWhileCompositesCaptureAgain) {
    double value = 1.3;
    auto own = std::make_shared<ValueMotion>(value, 1);
    own->setRepeatType(-1);
    own->setDuration(0.2);
    for (int i = 0; i < 5; ++i) {
        own->advanceTime(0.1);
    }
    EXPECT_EQ(own->captures, 1);
    // Cycle three of own time: back at its first capture, 0.1 s in.
    EXPECT_NEAR(value, 1.3 - 0.3 * 0.75, 1e-12);

    double other = 0;
    auto child = std::make_shared<ValueMotion>(other, 1);
    child->setDuration(0.1);
    game::GroupMotion group;
    // Two repeats follow the first pass, so the child is started, and captures, three times.
    group.setRepeatType(2);
    group.add(child);
    while (!group.getIsComplete()) {
        group.advanceTime(0.1);
    }
    EXPECT_EQ(child->captures, 3);
}

TEST(EaseEquationMotion, AddingToAListCapturesAfresh) {
    double value = 0;
    auto motion = std::make_shared<ValueMotion>(value, 1);
    game::MotionList list;
    list.addObject(motion);
    list.advanceTime(0.1);
    list.addObject(motion);
    list.advanceTime(0.1);
    EXPECT_EQ(motion->captures, 2);
}

TEST(EaseEquationMotion, DestroyedMotionDropsItsCurveAndIsNeverStepped) {
    double value = 0;
    ValueMotion motion(value, 1);
    motion.destroy();
    EXPECT_EQ(motion.getEaseEquation(), nullptr);
    motion.advanceTime(0.1);
    motion.update();
    EXPECT_EQ(value, 0);
    EXPECT_EQ(motion.captures, 0);
}

} // namespace
