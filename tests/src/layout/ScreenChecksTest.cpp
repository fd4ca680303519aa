#include "src/layout/ScreenChecks.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using layoutcheck::Finding;

TEST(ScreenChecksTest, ContrastFollowsTheWcagFormula) {
    struct Case {
        std::uint8_t a, b;
        double ratio;
    };
    // Grey levels against each other; 0x77 on white is the well-known 4.48:1.
    for (const Case& c : {Case{0xFF, 0x00, 21.0}, Case{0x77, 0xFF, 4.48}, Case{0x80, 0x80, 1.0}}) {
        const double ratio =
            layoutcheck::contrastRatio(layoutcheck::relativeLuminance(c.a, c.a, c.a),
                                       layoutcheck::relativeLuminance(c.b, c.b, c.b));
        EXPECT_NEAR(ratio, c.ratio, 0.01) << int(c.a) << " on " << int(c.b);
    }
}

// A 100 x 50 unit screen at one pixel a unit: two texts, one picture drawn after them and
// two buttons, with faults placed by hand.
class ScreenChecksFixture : public ::testing::Test {
protected:
    void SetUp() override {
        screen.width = 100;
        screen.height = 50;
        screen.withoutText.assign(100 * 50 * 4, 0x20); // dark grey behind everything
        screen.withText = screen.withoutText;
    }
    // Paints a text's pixels as shown.
    void paint(const platform::Rectangle& r, std::uint8_t grey) {
        for (int y = int(r.y); y < int(r.bottom()); ++y) {
            for (int x = int(r.x); x < int(r.right()); ++x) {
                for (int c = 0; c < 3; ++c) {
                    screen.withText[(y * 100 + x) * 4 + c] = grey;
                }
            }
        }
    }
    layoutcheck::ScannedText text(const std::string& name, platform::Rectangle glyph, int order) {
        layoutcheck::ScannedText t;
        t.name = name;
        t.glyphs = {glyph};
        t.order = order;
        return t;
    }
    std::vector<std::string> checksFailed() {
        std::vector<std::string> checks;
        for (const Finding& f : layoutcheck::checkScreen(scan, {0, 0, 100, 50}, screen)) {
            checks.push_back(f.check + " " + f.element);
        }
        std::sort(checks.begin(), checks.end());
        return checks;
    }

    layoutcheck::ScreenScan scan;
    layoutcheck::RenderedScreen screen;
};

TEST_F(ScreenChecksFixture, ReadableTextsApartPass) {
    scan.texts = {text("light", {10, 10, 10, 10}, 1), text("other", {30, 10, 10, 10}, 2)};
    paint({10, 10, 10, 10}, 0xF0);
    paint({30, 10, 10, 10}, 0xF0);
    scan.buttons = {{"a", {0, 30, 40, 20}}, {"b", {50, 30, 40, 20}}};
    EXPECT_EQ(checksFailed(), std::vector<std::string>{});
}

TEST_F(ScreenChecksFixture, EachFaultIsNamed) {
    scan.texts = {text("dim", {10, 10, 10, 10}, 1), text("over", {15, 12, 10, 10}, 2),
                  text("edge", {95, 40, 10, 10}, 3), text("hidden", {60, 10, 10, 10}, 4)};
    paint({15, 12, 10, 10}, 0xF0);
    paint({10, 10, 10, 10}, 0x30);
    paint({95, 40, 5, 10}, 0xF0);
    // "hidden" changes no pixel: a picture drawn after it lies on it.
    // "cover" lies on "hidden"; "past" runs off the right edge; "backdrop" spans the screen.
    scan.images = {{"cover", {55, 5, 20, 20}, 5},
                   {"past", {90, 0, 20, 10}, 6},
                   {"backdrop", {-10, -10, 120, 70}, 0}};
    scan.buttons = {{"a", {0, 30, 40, 20}}, {"b", {30, 30, 40, 20}}, {"c", {70, 30, 40, 20}}};
    EXPECT_EQ(checksFailed(),
              (std::vector<std::string>{"button outside screen c", "contrast dim", "covered hidden",
                                        "hit areas overlap a", "outside screen edge",
                                        "picture outside screen past", "text overlap dim"}));
}

} // namespace
