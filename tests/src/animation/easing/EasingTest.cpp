/*
 * Checks the easing curves in three ways: single points against values worked out independently,
 * both ends of every listed curve, and the overall shape of the back and elastic families. The
 * point checks run as one parameterized test over a table of CurvePoint entries, some of which
 * take their expected value from the reference functions below. The end checks go through the list
 * in allCurves instead, so a new curve needs an entry there as well as points in the table.
 */
#include "animation/easing/Back.hpp"
#include "animation/easing/Bounce.hpp"
#include "animation/easing/Elastic.hpp"
#include "animation/easing/Linear.hpp"
#include "animation/easing/Quadratic.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using game::IEase;

// One call and its result: the six numbers are passed to update in the order they are declared,
// and name becomes the test's suffix.
struct CurvePoint {
    const char* name;
    const IEase* ease;
    double t, b, c, d, a, p;
    double expected;
};

class EasingPoint : public testing::TestWithParam<CurvePoint> {};

TEST_P(EasingPoint, MatchesTheFormula) {
    const CurvePoint& c = GetParam();
    EXPECT_NEAR(c.ease->update(c.t, c.b, c.c, c.d, c.a, c.p), c.expected, 1e-9);
}

constexpr double PI = std::numbers::pi;

// Reference values written out from the published formulas.
double bounceOut(double t) {
    // Four parabolas with the same steepness, each shifted to its own lowest point. Since 7.5625
    // is 2.75 squared, the first reaches exactly 1 at t = 1 / 2.75, where the next takes over. For
    // t = 0.5 the second applies: 0.5 - 0.54545 is -0.04545, whose square times 7.5625 is
    // 0.015625, and adding 0.75 gives 0.765625.
    if (t < 1 / 2.75) {
        return 7.5625 * t * t;
    }
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    // At t = 1 this leaves 0.125 / 2.75, which adds 0.015625 to 0.984375, so the curve ends on
    // exactly 1.
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
double elasticIn(double t, double p) { // c = 1, d = 1, amplitude 1
    // A quarter-period shift puts the sine at -1 when t = 1, so the negated product ends on 1.
    const double s = p / 4;
    return -(std::pow(2, 10 * (t - 1)) * std::sin(((t - 1) - s) * 2 * PI / p));
}

// Expected values are either plain numbers or formulas spelled out apart from the tested code.
// QuadOutScaled is halfway through its duration, where the curve has covered 0.75 of the change:
// 10 - 4 * 0.75 = 7. ElasticOutDefaultsAtTenth gives 0.5 * sin(30 degrees) + 1 = 1.25. In the back
// entries a fifth number of 0 selects the overshoot 1.70158, while 3 is used as given.
INSTANTIATE_TEST_SUITE_P(
    Curves, EasingPoint,
    testing::Values(
        CurvePoint{"LinearMid", &game::Linear::none, 0.25, 2, 4, 1, 0, 0, 3},
        CurvePoint{"QuadInHalf", &game::Quadratic::easeIn, 0.5, 0, 1, 1, 0, 0, 0.25},
        CurvePoint{"QuadOutHalf", &game::Quadratic::easeOut, 0.5, 0, 1, 1, 0, 0, 0.75},
        CurvePoint{"QuadOutScaled", &game::Quadratic::easeOut, 1, 10, -4, 2, 0, 0, 7},
        CurvePoint{"QuadInOutQuarter", &game::Quadratic::easeInOut, 0.25, 0, 1, 1, 0, 0, 0.125},
        CurvePoint{"QuadInOutThreeQuarters", &game::Quadratic::easeInOut, 0.75, 0, 1, 1, 0, 0,
                   0.875},
        CurvePoint{"BackInDefaultOvershoot", &game::Back::easeIn, 0.5, 0, 1, 1, 0, 0,
                   0.25 * (2.70158 * 0.5 - 1.70158)},
        CurvePoint{"BackInZeroMeansDefault", &game::Back::easeIn, 0.3, 0, 1, 1, 0, 0,
                   0.09 * (2.70158 * 0.3 - 1.70158)},
        CurvePoint{"BackInGivenOvershoot", &game::Back::easeIn, 0.5, 0, 1, 1, 3, 0,
                   0.25 * (4 * 0.5 - 3)},
        CurvePoint{"BackOutHalf", &game::Back::easeOut, 0.5, 0, 1, 1, 0, 0,
                   0.25 * (2.70158 * -0.5 + 1.70158) + 1},
        CurvePoint{"BackInOutQuarter", &game::Back::easeInOut, 0.25, 0, 1, 1, 0, 0,
                   0.5 * (0.25 * ((1.70158 * 1.525 + 1) * 0.5 - 1.70158 * 1.525))},
        CurvePoint{"BackInOutThreeQuarters", &game::Back::easeInOut, 0.75, 0, 1, 1, 0, 0,
                   0.5 * (0.25 * ((1.70158 * 1.525 + 1) * -0.5 + 1.70158 * 1.525) + 2)},
        CurvePoint{"ElasticOutDefaultsAtTenth", &game::Elastic::easeOut, 0.1, 0, 1, 1, 0, 0, 1.25},
        CurvePoint{"ElasticOutDefaultsAtThreeTenths", &game::Elastic::easeOut, 0.3, 0, 1, 1, 0, 0,
                   0.875},
        CurvePoint{"ElasticOutLongPeriodTenth", &game::Elastic::easeOut, 0.04, 0, 1, 0.4, 1, 120,
                   1 + 0.5 * std::sin((0.04 - 30) * 2 * PI / 120)},
        CurvePoint{"ElasticOutLongPeriodHalf", &game::Elastic::easeOut, 0.2, 0, 1, 0.4, 1, 120,
                   1 + std::pow(2, -5) * std::sin((0.2 - 30) * 2 * PI / 120)},
        CurvePoint{"ElasticOutLargeAmplitude", &game::Elastic::easeOut, 0.25, 0, 1, 1, 2, 0,
                   2 * std::pow(2, -2.5) *
                           std::sin((0.25 - 0.3 / (2 * PI) * std::asin(0.5)) * 2 * PI / 0.3) +
                       1},
        CurvePoint{"ElasticInDefaults", &game::Elastic::easeIn, 0.7, 0, 1, 1, 0, 0,
                   elasticIn(0.7, 0.3)},
        CurvePoint{"ElasticInOutFirstHalf", &game::Elastic::easeInOut, 0.4, 0, 1, 1, 0, 0,
                   -0.5 * std::pow(2, 10 * -0.2) * std::sin((-0.2 - 0.45 / 4) * 2 * PI / 0.45)},
        CurvePoint{"ElasticInOutSecondHalf", &game::Elastic::easeInOut, 0.6, 0, 1, 1, 0, 0,
                   0.5 * std::pow(2, -10 * 0.2) * std::sin((0.2 - 0.45 / 4) * 2 * PI / 0.45) + 1},
        CurvePoint{"BounceOutHalf", &game::Bounce::easeOut, 0.5, 0, 1, 1, 0, 0, 0.765625},
        CurvePoint{"BounceOutFirstArc", &game::Bounce::easeOut, 0.2, 0, 1, 1, 0, 0, 7.5625 * 0.04},
        CurvePoint{"BounceOutThirdArc", &game::Bounce::easeOut, 0.85, 0, 1, 1, 0, 0,
                   bounceOut(0.85)},
        CurvePoint{"BounceOutLastArc", &game::Bounce::easeOut, 0.95, 0, 1, 1, 0, 0,
                   bounceOut(0.95)},
        CurvePoint{"BounceOutIgnoresParams", &game::Bounce::easeOut, 0.5, 0, 1, 1, 5, 7, 0.765625},
        CurvePoint{"BounceInMirrorsOut", &game::Bounce::easeIn, 0.3, 1, 2, 1, 0, 0,
                   1 + 2 - 2 * bounceOut(0.7)},
        CurvePoint{"BounceInOutFirstHalf", &game::Bounce::easeInOut, 0.2, 0, 1, 1, 0, 0,
                   0.5 * (1 - bounceOut(0.6))},
        CurvePoint{"BounceInOutSecondHalf", &game::Bounce::easeInOut, 0.7, 0, 1, 1, 0, 0,
                   0.5 * bounceOut(0.4) + 0.5}),
    [](const testing::TestParamInfo<CurvePoint>& param) { return std::string(param.param.name); });

// Holds only pointers to the shared curve objects and is built on the first call. The size check
// in the next test must change together with this list.
const std::vector<const IEase*>& allCurves() {
    static const std::vector<const IEase*> curves{
        &game::Linear::none,         &game::Quadratic::easeIn, &game::Quadratic::easeOut,
        &game::Quadratic::easeInOut, &game::Back::easeIn,      &game::Back::easeOut,
        &game::Back::easeInOut,      &game::Elastic::easeIn,   &game::Elastic::easeOut,
        &game::Elastic::easeInOut,   &game::Bounce::easeIn,    &game::Bounce::easeOut,
        &game::Bounce::easeInOut};
    return curves;
}

TEST(Easing, EveryCurveStartsAtBeginAndEndsAtBeginPlusChange) {
    ASSERT_EQ(allCurves().size(), 13u);
    for (const IEase* ease : allCurves()) {
        // Leaves out the last two arguments, so the defaults must also reach both ends. An uneven
        // duration of 0.7 and a start of 3 catch a curve that ignores either one.
        EXPECT_NEAR(ease->update(0, 3, 2, 0.7), 3, 1e-12);
        EXPECT_NEAR(ease->update(0.7, 3, 2, 0.7), 5, 1e-12);
    }
}

TEST(Easing, BackCurvesOvershootByAboutATenth) {
    double peak = 0;
    double dip = 0;
    // Samples 1001 points for the extremes. Zero is a fit starting value for both: easeOut climbs
    // past 1, and easeIn starts at 0 and dips to about -0.1 near t = 0.42.
    for (int i = 0; i <= 1000; ++i) {
        const double t = i / 1000.0;
        peak = std::max(peak, game::Back::easeOut.update(t, 0, 1, 1));
        dip = std::min(dip, game::Back::easeIn.update(t, 0, 1, 1));
    }
    EXPECT_NEAR(peak, 1.1, 0.005);
    EXPECT_NEAR(dip, -0.1, 0.005);
}

TEST(Easing, ElasticWithLongPeriodIsAPlainExponentialApproach) {
    for (double fraction : {0.1, 0.5, 0.9}) {
        // With a period of 120 against a duration of 0.4 the sine hardly moves from -1, which
        // leaves only the exponential part. Halfway that is 1 - 2^-5 = 0.96875.
        EXPECT_NEAR(game::Elastic::easeOut.update(fraction * 0.4, 0, 1, 0.4, 1, 120),
                    1 - std::pow(2, -10 * fraction), 1e-4);
        EXPECT_NEAR(game::Elastic::easeIn.update(fraction * 0.2, 0, 1, 0.2, 0, 400),
                    std::pow(2, 10 * (fraction - 1)), 1e-4);
    }
}

} // namespace
