/*
 * Runs motions that write to display objects and checks the values that land on the object. A
 * motion reads its starting value from the object when play starts, then eases from there to the
 * target given in setParameters. Some tests drive a motion directly, while others go through a
 * MotionList, which decides whether two motions on one object can coexist. The rest deal with
 * object identity and with objects that vanish before or during a write.
 */
#include "animation/easing/Linear.hpp"
#include "animation/motion/AlphaMotion.hpp"
#include "animation/motion/MotionList.hpp"
#include "animation/motion/PositionMotion.hpp"
#include "animation/motion/RotationMotion.hpp"
#include "animation/motion/Scale2Motion.hpp"
#include "animation/motion/ScaleBounceMotion.hpp"
#include "animation/motion/SizeMotion.hpp"
#include "animation/motion/XPositionMotion.hpp"
#include "animation/motion/YPositionMotion.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::DisplayObject;

// The 100 by 50 size is what the size tests build on: 300 by 150 is three times as large on both
// axes.
std::shared_ptr<platform::Quad> makeQuad() {
    return std::make_shared<platform::Quad>(100, 50);
}

// M can't be deduced and must be named by the caller. The parameter doesn't depend on it, so a
// pointer to a Quad converts implicitly.
template <class M> std::shared_ptr<M> on(const std::shared_ptr<DisplayObject>& object) {
    auto motion = std::make_shared<M>();
    motion->setDisplayObject(object);
    return motion;
}

// Uses the default duration and easing. Halfway, quadratic ease-out has covered 1 - 0.5 * 0.5 =
// 0.75 of the way, which leaves a quarter of 0.8. The end value must be exactly 0, not merely
// close.
TEST(PropertyMotion, AlphaFadesAlongQuadraticEaseOutInHalfASecond) {
    const auto quad = makeQuad();
    quad->setAlpha(0.8);
    auto fade = on<game::AlphaMotion>(quad);
    fade->setParameters(0);
    fade->advanceTime(0.25);
    EXPECT_NEAR(quad->alpha(), 0.8 * 0.25, 1e-12);
    fade->advanceTime(0.25);
    EXPECT_EQ(quad->alpha(), 0);
    EXPECT_TRUE(fade->getIsComplete());
}

TEST(PropertyMotion, StartsFromWhereOtherCodeLeftTheObjectDuringTheDelay) {
    const auto quad = makeQuad();
    auto slide = on<game::PositionMotion>(quad);
    slide->setParameters(100, 200);
    slide->setStartDelay(1);
    slide->setDuration(1);
    slide->setEaseEquation(game::Linear::none);
    slide->advanceTime(0.5);
    // Moved while the delay is still running. The start is captured at 1 s, so half the duration
    // later x is 50 + (100 - 50) / 2 = 75 and y is 100 + (200 - 100) / 2 = 150; a capture at setup
    // would give other values.
    quad->setPosition(50, 100);
    slide->advanceTime(0.5);
    EXPECT_DOUBLE_EQ(quad->x(), 50);
    slide->advanceTime(0.5);
    EXPECT_DOUBLE_EQ(quad->x(), 75);
    EXPECT_DOUBLE_EQ(quad->y(), 150);
}

TEST(PropertyMotion, EndlessScaleJumpsBackToItsFirstStartEveryCycle) {
    const auto quad = makeQuad();
    quad->setScale(1.3);
    auto pulse = on<game::Scale2Motion>(quad);
    pulse->setParameters(1, 1);
    pulse->setDuration(0.25);
    pulse->setRepeatType(-1);
    // Steps that add up exactly, so the cycle ends on the fourth.
    pulse->setDeltaTime(0.0625);
    for (int i = 0; i < 4; ++i) {
        pulse->update();
    }
    EXPECT_DOUBLE_EQ(quad->scaleX(), 1);
    // A quarter into the new cycle, eased from the first capture (1.3), not from 1.
    pulse->update();
    // Ease-out at a quarter is 1 - 0.75 * 0.75 = 0.4375. Capturing again at the repeat would start
    // from 1 and leave the scale at 1 for good.
    EXPECT_DOUBLE_EQ(quad->scaleX(), 1.3 - 0.3 * 0.4375);
}

// A zero duration must not lead to a division by it; the first update lands on the target.
TEST(PropertyMotion, ZeroDurationRotationSetsTheTargetAtOnce) {
    const auto quad = makeQuad();
    quad->setRotation(0.5);
    auto turn = on<game::RotationMotion>(quad);
    turn->setParameters(0);
    turn->setDuration(0);
    turn->update();
    EXPECT_EQ(quad->rotation(), 0);
}

// Scale and size change the same thing, so adding the second motion for an object displaces the
// first and the list length stays 1.
TEST(PropertyMotion, SizeMotionTakesOverFromScaleMotionWhereItStood) {
    const auto quad = makeQuad();
    game::MotionList list;
    auto scale = on<game::Scale2Motion>(quad);
    scale->setParameters(2, 2);
    scale->setEaseEquation(game::Linear::none);
    list.addObject(scale);
    list.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(quad->scaleX(), 1.5);
    auto size = on<game::SizeMotion>(quad);
    size->setParameters(300, 150);
    list.addObject(size);
    EXPECT_EQ(list.getLength(), 1);
    // Adding writes nothing to the object: the scale stays at the 1.5 reached halfway from 1 to 2,
    // and the size motion continues from there.
    EXPECT_DOUBLE_EQ(quad->scaleX(), 1.5);
    list.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(quad->width(), 300);
    EXPECT_DOUBLE_EQ(quad->height(), 150);
}

// Unlike scale and size, these motions don't displace each other, although they overlap on x and
// y. Removal by object then takes all three.
TEST(PropertyMotion, XAndPositionMotionsOnOneObjectBothRun) {
    const auto quad = makeQuad();
    game::MotionList list;
    auto x = on<game::XPositionMotion>(quad);
    x->setParameters(10);
    auto both = on<game::PositionMotion>(quad);
    both->setParameters(20, 20);
    auto y = on<game::YPositionMotion>(quad);
    y->setParameters(5);
    list.addObject(x);
    list.addObject(both);
    list.addObject(y);
    EXPECT_EQ(list.getLength(), 3);
    list.removeMotionObject(quad);
    EXPECT_TRUE(list.getIsEmpty());
}

// The key must compare equal whether it was taken from a Quad or a DisplayObject pointer. Clearing
// the key leaves the display object set.
TEST(PropertyMotion, KeyTakenThroughAnyBaseNamesTheSameObject) {
    const auto quad = makeQuad();
    const std::shared_ptr<DisplayObject> asBase = quad;
    auto fade = on<game::AlphaMotion>(asBase);
    EXPECT_EQ(fade->getObject(), game::MotionKey(quad));
    fade->setObject(nullptr);
    EXPECT_TRUE(fade->getObject().isNone());
    EXPECT_EQ(fade->getDisplayObject(), asBase);
}

// The quad is released before the first advance, so there is no start value to capture; time still
// runs on to completion.
TEST(PropertyMotion, MotionOutlivingItsObjectWritesNothing) {
    auto quad = makeQuad();
    auto fade = on<game::AlphaMotion>(quad);
    fade->setParameters(0);
    quad.reset();
    fade->advanceTime(0.1);
    fade->advanceTime(1);
    EXPECT_TRUE(fade->getIsComplete());
}

// An object whose width setter lets go of the last reference to the object.
class LetGoOnResize : public platform::Quad {
public:
    LetGoOnResize() : Quad(100, 50) {}
    // The self-reference moves into a local and is released on return, which may destroy this
    // object unless the caller holds it. No member may be touched after that.
    void setWidth(double value) override {
        Quad::setWidth(value);
        const auto last = std::move(owner);
    }
    std::shared_ptr<DisplayObject> owner;
};

TEST(PropertyMotion, SizeMotionHoldsAnObjectThatLetsGoOfItselfWhileResized) {
    std::weak_ptr<DisplayObject> watched;
    std::shared_ptr<game::SizeMotion> size;
    {
        auto object = std::make_shared<LetGoOnResize>();
        // A deliberate ownership cycle that keeps the object alive after this block, until its
        // width is first set.
        object->owner = object;
        watched = object;
        size = on<game::SizeMotion>(object);
    }
    size->setParameters(200, 100);
    size->setDuration(1);
    // The width write drops the object's own reference, so the motion needs a strong one of its
    // own until the height is written too. It must give that up afterwards, as the next check
    // shows.
    size->advanceTime(0.1);
    EXPECT_TRUE(watched.expired());
    size->advanceTime(0.1);
    EXPECT_FALSE(size->getIsComplete());
}

TEST(ScaleBounceMotion, PulsesAroundTheScaleItWasBuiltWith) {
    const auto quad = makeQuad();
    quad->setScale(2);
    game::ScaleBounceMotion bounce(quad, 0.5);
    EXPECT_EQ(bounce.getObject(), game::MotionKey(quad));
    double lowest = 2;
    int repeats = 0;
    bounce.setOnRepeat([&] { ++repeats; });
    // Each half: 0.25 s of easing and 0.1 s of hold, in steps of 1/20 s.
    for (int i = 0; i < 14 && repeats == 0; ++i) {
        bounce.advanceTime(0.05);
        lowest = std::min(lowest, quad->scaleX());
    }
    EXPECT_NEAR(lowest, 1.9, 1e-9);
    EXPECT_NEAR(quad->scaleX(), 2, 1e-9);
    EXPECT_EQ(repeats, 1);
    EXPECT_FALSE(bounce.getIsComplete());
}

} // namespace
