#include "platform/runtime/StageFit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using platform::StageFit;

struct FitCase {
    double windowWidth;
    double windowHeight;
    double scale;
    StageFit::Area viewport;
    StageFit::Area bounds;
    int scaleResolution;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.windowWidth << "x" << c.windowHeight;
}

class StageFitTable : public ::testing::TestWithParam<FitCase> {};

void expectArea(const StageFit::Area& actual, const StageFit::Area& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

TEST_P(StageFitTable, CoversWindowKeepingProportions) {
    const FitCase& c = GetParam();
    const StageFit fit(c.windowWidth, c.windowHeight);
    EXPECT_NEAR(fit.scale(), c.scale, 1e-12);
    expectArea(fit.viewport(), c.viewport);
    expectArea(fit.screenBounds(), c.bounds);
    EXPECT_EQ(fit.scaleResolution(), c.scaleResolution);

    // The visible part never leaves the stage, and the window's corners map onto it.
    const auto bounds = fit.screenBounds();
    EXPECT_GE(bounds.x, -1e-9);
    EXPECT_GE(bounds.y, -1e-9);
    EXPECT_LE(bounds.x + bounds.width, 800 + 1e-9);
    EXPECT_LE(bounds.y + bounds.height, 500 + 1e-9);
    EXPECT_NEAR(fit.toStageX(0), bounds.x, 1e-9);
    EXPECT_NEAR(fit.toStageY(0), bounds.y, 1e-9);
    EXPECT_NEAR(fit.toStageX(c.windowWidth), bounds.x + bounds.width, 1e-9);
    EXPECT_NEAR(fit.toStageY(c.windowHeight), bounds.y + bounds.height, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, StageFitTable,
                         ::testing::Values(
                             // Same shape as the stage: the whole stage shows.
                             FitCase{800, 500, 1, {0, 0, 800, 500}, {0, 0, 800, 500}, 1},
                             FitCase{1600, 1000, 2, {0, 0, 1600, 1000}, {0, 0, 800, 500}, 2},
                             // Wider than 8:5: top and bottom fall outside.
                             FitCase{960, 540, 1.2, {0, -30, 960, 600}, {0, 25, 800, 450}, 1},
                             FitCase{1920, 1080, 2.4, {0, -60, 1920, 1200}, {0, 25, 800, 450}, 2},
                             // Narrower: left and right fall outside.
                             FitCase{1000, 1000, 2, {-300, 0, 1600, 1000}, {150, 0, 500, 500}, 1},
                             FitCase{1024,
                                     768,
                                     1.536,
                                     {-102.4, 0, 1228.8, 768},
                                     {400 - 1024 / 3.072, 0, 1024 / 1.536, 500},
                                     1},
                             // The texture-set switch lies just above 1200 pixels.
                             FitCase{1200, 750, 1.5, {0, 0, 1200, 750}, {0, 0, 800, 500}, 1},
                             FitCase{1201,
                                     750,
                                     1.50125,
                                     {0, 375 - 250 * 1.50125, 1201, 500 * 1.50125},
                                     {0, 250 - 750 / (2 * 1.50125), 800, 750 / 1.50125},
                                     2}),
                         [](const ::testing::TestParamInfo<FitCase>& param) {
                             return std::to_string(static_cast<int>(param.param.windowWidth)) +
                                    "x" +
                                    std::to_string(static_cast<int>(param.param.windowHeight));
                         });

TEST(StageFit, AKeptAreaShowsWholeAndCentredInAnyWindow) {
    struct Case {
        StageFit::Area shown;
        double windowWidth, windowHeight;
        StageFit::Area onWindow; // where the kept area lands, in pixels
    };
    const Case cases[] = {
        // 16:10 laid out, then 4:3: bars above and below.
        {{0, 0, 800, 500}, 1024, 768, {0, 64, 1024, 640}},
        // 21:9 laid out, then 16:10: bars again above and below.
        {{0, 78.75, 800, 342.5}, 1280, 800, {0, 400 - 342.5 * 0.8, 1280, 342.5 * 1.6}},
        // 4:3 laid out, then 21:9: bars left and right.
        {{66.5, 0, 667, 500}, 1280, 548, {640 - 333.5 * 1.096, 0, 667 * 1.096, 548}},
    };
    for (const Case& c : cases) {
        const StageFit fit = StageFit::keeping(c.windowWidth, c.windowHeight, c.shown);
        EXPECT_EQ(fit.shownArea(), c.shown);
        const auto viewport = fit.viewport();
        expectArea({viewport.x + c.shown.x * fit.scale(), viewport.y + c.shown.y * fit.scale(),
                    c.shown.width * fit.scale(), c.shown.height * fit.scale()},
                   c.onWindow);
        // Touches map back through the same fit.
        EXPECT_NEAR(fit.toStageX(c.onWindow.x), c.shown.x, 1e-9);
        EXPECT_NEAR(fit.toStageY(c.onWindow.y + c.onWindow.height), c.shown.y + c.shown.height,
                    1e-9);
    }
}

// A resized window takes the set that keeps every picture within 1.25 times its art: scale
// 2 once the stage is drawn more than 1200 pixels wide, whatever the window's shape.
TEST(StageFit, AResizedWindowTakesTheSetThatKeepsPicturesSharp) {
    struct Case {
        double width, height;
        StageFit::Area shown;
        int scaleResolution;
    };
    const StageFit::Area whole{0, 0, 800, 500};
    const StageFit::Area tall{400 - 1024 / 3.072, 0, 1024 / 1.536, 500}; // laid out for 4:3
    const Case cases[] = {
        {800, 500, whole, 1},  {1920, 1200, whole, 2}, {1200, 750, whole, 1},
        {1201, 751, whole, 2}, {1200, 1200, whole, 1}, {2000, 760, whole, 2},
        {1000, 1000, tall, 1}, {1024, 768, tall, 2},   {1000, 750, tall, 1},
        {1280, 400, whole, 1},
    };
    for (const Case& c : cases) {
        const StageFit fit = StageFit::keeping(c.width, c.height, c.shown);
        EXPECT_EQ(fit.sharpScaleResolution(), c.scaleResolution) << c.width << "x" << c.height;
        // Scale-1 art is never drawn more than 1.25 times its size.
        if (fit.sharpScaleResolution() == 1) {
            EXPECT_LE(fit.scale() / 1.2, 1.25 + 1e-12) << c.width << "x" << c.height;
        }
    }
    // For a window of the stage's shape or wider, the same choice as at start-up.
    for (const double width : {800.0, 1200.0, 1201.0, 1920.0, 2560.0}) {
        const StageFit fit(width, width / 1.6);
        EXPECT_EQ(fit.sharpScaleResolution(), fit.scaleResolution()) << width;
    }
}

TEST(StageFit, DegenerateWindowSizeStaysFinite) {
    const StageFit fit(0, 0);
    EXPECT_GT(fit.scale(), 0);
    EXPECT_TRUE(std::isfinite(fit.toStageX(10)));
}

} // namespace
