/*
 * Checks the whole-pixel geometry used to decide what covers what. One half takes a box and its
 * covers and asks for the bounds of what stays open; the other maps units to pixels through a
 * PixelGrid and asks which pixels a shape may touch, surely fills or is clipped to. The answers
 * must err to one side: a pixel may count as filled only if it certainly is. Boxes hold left, top,
 * right and bottom, with right and bottom just past the last pixel.
 */
#include "platform/render/PixelBox.hpp"
#include "platform/render/PixelGrid.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace platform;

namespace {

TEST(PixelBoxTest, UncoveredBoundsKeepWhatNoCoverHolds) {
    const PixelBox box{0, 0, 100, 50};
    struct Case {
        const char* what;
        std::vector<PixelBox> covers;
        PixelBox expected;
    };
    // The result is one box around whatever is open, so a hole in the middle gains nothing. Covers
    // count together: in the last row two bands close rows 25 to 50, and the third closes x 0 to
    // 30 above them, which leaves 30 to 100 by 0 to 25.
    const std::vector<Case> cases = {
        {"no cover", {}, box},
        {"a cover elsewhere", {{200, 0, 300, 50}}, box},
        {"all of it", {{-5, -5, 105, 55}}, {}},
        {"the bottom band", {{-5, 30, 105, 60}}, {0, 0, 100, 30}},
        {"a hole in the middle", {{10, 10, 90, 40}}, box},
        {"two halves meeting", {{0, 20, 50, 50}, {50, 20, 100, 50}}, {0, 0, 100, 20}},
        {"two halves with a gap", {{0, 20, 49, 50}, {50, 20, 100, 50}}, box},
        {"everything but a corner", {{0, 0, 100, 40}, {0, 40, 90, 50}}, {90, 40, 100, 50}},
        {"stacked bands", {{0, 40, 100, 50}, {0, 25, 100, 41}, {0, 0, 30, 26}}, {30, 0, 100, 25}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(uncoveredBounds(box, c.covers), c.expected) << c.what;
    }
}

TEST(PixelBoxTest, UncoveredBoundsWithManyCovers) {
    // More cut lines than one word of cells: columns of covers with one open column.
    std::vector<PixelBox> covers;
    // Makes 149 covers, each two pixels wide, and leaves out the one at x 200. A cut line lost
    // along the way would change the result.
    for (int x = 0; x < 300; x += 2) {
        if (x != 200) {
            covers.push_back({x, 0, x + 2, 10});
        }
    }
    EXPECT_EQ(uncoveredBounds({0, 0, 300, 10}, covers), (PixelBox{200, 0, 202, 10}));
}

TEST(PixelBoxTest, GridTellsTouchedSurelyFilledAndScissorPixels) {
    const PixelGrid grid{2.0, 0.5, 0.0, 100, 100};
    // Units 1..3 land on pixels 2.5..6.5: centres 2.5 and 6.5 on the edges may be drawn
    // or not, 3.5 to 5.5 surely are.
    EXPECT_EQ(grid.touched(1, 0, 3, 1), (PixelBox{2, 0, 7, 2}));
    EXPECT_EQ(grid.surelyFilled(1, 0, 3, 1), (PixelBox{3, 0, 6, 2}));
    // Edges that fall between pixels are rounded once. Turning the scissor back into units and
    // taking it again must give the same box.
    const Rectangle units{1.2, 0.3, 10.1, 4.4};
    const PixelBox scissor = grid.scissor(units);
    EXPECT_EQ(grid.scissor(grid.toUnits(scissor)), scissor);
}

TEST(PixelBoxTest, TurnedQuadsSurelyFillStripsInsideThem) {
    const PixelGrid grid{1.0, 0.0, 0.0, 400, 400};
    // A 300 x 100 band tilted by about 2 degrees: strips follow its slope.
    const double c = std::cos(0.035), s = std::sin(0.035);
    auto at = [&](double x, double y) { return Point{50 + x * c - y * s, 100 + x * s + y * c}; };
    const Point corners[4] = {at(0, 0), at(300, 0), at(300, 100), at(0, 100)};
    const std::vector<PixelBox> strips = grid.surelyFilled(corners);
    ASSERT_GT(strips.size(), 4u);
    long area = 0;
    for (const PixelBox& strip : strips) {
        area += strip.area();
        // Every pixel centre of every strip lies inside the band.
        for (const auto& [x, y] : {std::pair{strip.left, strip.top},
                                   {strip.right - 1, strip.top},
                                   {strip.left, strip.bottom - 1},
                                   {strip.right - 1, strip.bottom - 1}}) {
            // Takes the pixel's centre back into the band's own axes by undoing the shift and the
            // turn. Four corner pixels are enough for a strip, since the band is convex.
            const double dx = x + 0.5 - 50, dy = y + 0.5 - 100;
            const double along = dx * c + dy * s, down = -dx * s + dy * c;
            EXPECT_TRUE(along > 0 && along < 300 && down > 0 && down < 100) << x << ", " << y;
        }
    }
    // Without this lower bound of 27000 pixels, a few tiny strips would pass the checks above.
    EXPECT_GT(area, 300 * 100 * 9 / 10); // most of the band
}

} // namespace
