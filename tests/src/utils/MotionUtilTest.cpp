/*
 * Plays ready-made motions on a quad, a color filter or a callback and reads the values back at
 * chosen moments. Most tests step a motion through run(), where 64 frames make one second, so a
 * frame count is also an exact time. The flicker is stepped through its own update() instead, and
 * the replacement rules are checked by how many motions a MotionList keeps.
 */
#include "utils/MotionUtil.hpp"
#include "animation/easing/Back.hpp"
#include "animation/motion/DelayMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/MotionList.hpp"
#include "animation/motion/NumberMotion.hpp"
#include "animation/motion/SequenceMotion.hpp"
#include "platform/display/Quad.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using game::MotionUtil;

std::shared_ptr<platform::Quad> makeQuad() {
    return std::make_shared<platform::Quad>(10, 10);
}

// Steps of 1/64 s add up exactly, so cycles end on the frame the arithmetic says.
void run(game::IMotion& motion, int frames) {
    for (int i = 0; i < frames; ++i) {
        motion.advanceTime(1.0 / 64);
    }
}

TEST(MotionUtil, ScaleBounceLoopWithNegativeAmountSwellsFirstAndNeverEnds) {
    const auto quad = makeQuad();
    const auto loop = MotionUtil::getScaleBounceLoop(quad, -0.05, 1);
    // 32 frames are half of the one-second cycle, where the scale peaks at 1 + 0.05; the next 32
    // bring it back to 1.
    run(*loop, 32);
    EXPECT_NEAR(quad->scaleX(), 1.05, 1e-9);
    run(*loop, 32);
    EXPECT_NEAR(quad->scaleX(), 1, 1e-9);
    run(*loop, 600);
    EXPECT_FALSE(loop->getIsComplete());
}

TEST(MotionUtil, SlideFadeInWithBackOvershootsInXOnly) {
    const auto quad = makeQuad();
    quad->setAlpha(0);
    const auto slide = MotionUtil::getSlideXFadeIn(quad, 100, 1, &game::Back::easeOut);
    double maxX = 0;
    double maxAlpha = 0;
    // Goes one frame at a time because the overshoot lies inside the motion and is gone by its
    // end.
    for (int i = 0; i < 64; ++i) {
        run(*slide, 1);
        maxX = std::max(maxX, quad->x());
        maxAlpha = std::max(maxAlpha, quad->alpha());
        // This is the 32nd frame, so half the time is over. An alpha of 0.75 there is what a
        // quadratic ease-out gives, 1 - 0.5 * 0.5, so the fade does not follow the Back easing.
        if (i == 31) {
            EXPECT_NEAR(quad->alpha(), 0.75, 0.02);
        }
    }
    EXPECT_GT(maxX, 105);
    EXPECT_LE(maxAlpha, 1);
    EXPECT_NEAR(quad->x(), 100, 1e-9);
}

TEST(MotionUtil, GroupsOfOneObjectReplaceEachOtherButNotItsSlide) {
    const auto quad = makeQuad();
    game::MotionList list;
    list.addObject(MotionUtil::getSlideX(quad, 10, 1));
    list.addObject(MotionUtil::getSlideXFadeIn(quad, 10, 1));
    list.addObject(MotionUtil::getScaleFadeOut(quad, 0.5, 1));
    // Three motions go in and two stay: the second group takes the place of the first, while the
    // plain slide is kept.
    EXPECT_EQ(list.getLength(), 2);
}

TEST(MotionUtil, ScaleRotateBounceInStraightensWithinThirtyPercent) {
    const auto quad = makeQuad();
    quad->setRotation(0.5);
    quad->setScale(0);
    const auto motion = MotionUtil::getScaleRotateBounceIn(quad, 1);
    // 20 frames are 0.3125 s, the first frame past 30 percent of the second; 19 would be only
    // 0.297 s. The 44 frames below complete the 64.
    run(*motion, 20);
    EXPECT_NEAR(quad->rotation(), 0, 1e-9);
    EXPECT_LT(quad->scaleX(), 1);
    run(*motion, 44);
    EXPECT_TRUE(motion->getIsComplete());
    EXPECT_NEAR(quad->scaleX(), 1, 1e-9);
}

TEST(MotionUtil, BrightnessFlickerFlipsEveryFourthFrameForHalfItsDuration) {
    const auto filter = std::make_shared<platform::ColorMatrixFilter>();
    const auto flicker = MotionUtil::getBrightnessFlicker(filter, 0.4);
    EXPECT_EQ(filter->brightness(), 1);
    std::vector<double> seen;
    // 0.2 s in steps of 1/60 s: the float sum of twelve steps falls just short of 0.2.
    while (!flicker->getIsComplete() && seen.size() < 20) {
        flicker->update();
        seen.push_back(filter->brightness());
    }
    ASSERT_EQ(seen.size(), 13u);
    // The thirteenth update is the one that completes the flicker, so its value is left out of the
    // pattern.
    seen.pop_back();
    // The flips fall on updates 4, 8 and 12, so the first run of equal values is three long and
    // the next ones four.
    const std::vector<double> expected{1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0};
    EXPECT_EQ(seen, expected);
}

TEST(MotionUtil, BrightnessFadeTakesTheFilterOffUnlessTheCallerReplacedTheCompletion) {
    const auto quad = makeQuad();
    const auto filter = std::make_shared<platform::ColorMatrixFilter>();
    const auto fade = MotionUtil::getBrightnessFadeOut(filter, 1, 0, 0.5, quad);
    EXPECT_EQ(quad->filter(), filter);
    EXPECT_TRUE(fade->getObject().isNone());
    run(*fade, 6);
    EXPECT_EQ(filter->brightness(), 1);
    run(*fade, 60);
    EXPECT_TRUE(fade->getIsComplete());
    EXPECT_EQ(quad->filter(), nullptr);

    const auto kept = std::make_shared<platform::ColorMatrixFilter>();
    const auto own = MotionUtil::getBrightnessFadeOut(kept, 1, 0.5, 0.5, quad);
    // Setting a completion replaces the built-in one, and with it the step that takes the filter
    // off the quad.
    own->setOnComplete([] {});
    run(*own, 60);
    EXPECT_EQ(quad->filter(), kept);
}

TEST(MotionUtil, ColorPulseInterpolatesEachChannel) {
    std::vector<std::uint32_t> colors;
    const auto pulse = MotionUtil::getColorPulse([&](std::uint32_t c) { colors.push_back(c); },
                                                 0xFFFFFF, 0xAAF5FF, 0, 1, 1, -1);
    run(*pulse, 32);
    ASSERT_FALSE(colors.empty());
    EXPECT_EQ(colors.back(), 0xAAF5FFu);
    run(*pulse, 32);
    EXPECT_EQ(colors.back(), 0xFFFFFFu);
    EXPECT_EQ(MotionUtil::interpolateColor(0x000000, 0x808080, 0.5), 0x404040u);
    // Red goes from 255 to 191.25 and blue from 0 to 63.75. Blue comes out as 0x40, which is 64,
    // so channels are rounded and not cut off.
    EXPECT_EQ(MotionUtil::interpolateColor(0xFF0000, 0x0000FF, 0.25), 0xBF0040u);
}

} // namespace
