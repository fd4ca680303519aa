/*
 * Fits texts into boxes of known size and checks what is shown, whether it was cut and that the
 * result stays inside the box. A small bitmap font with round glyph widths is registered for each
 * test, so every expected cut can be worked out by hand. The later tests cover a field that grows
 * with its text and a text far larger than any box.
 */
#include "utils/TextFit.hpp"

#include "platform/display/FontRegistry.hpp"
#include "platform/render/NullRenderer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// Every glyph has an advance of 10 at size 10 (a space 5), lines 12 high.
const char* const FONT = R"(info face="Fit Face" size=10
common lineHeight=12 base=10 scaleW=64 scaleH=64 pages=1
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5
char id=46 x=0 y=0 width=2 height=2 xoffset=0 yoffset=8 xadvance=3
char id=65 x=0 y=0 width=8 height=10 xoffset=1 yoffset=1 xadvance=10
char id=66 x=10 y=0 width=8 height=10 xoffset=1 yoffset=1 xadvance=10
char id=233 x=20 y=0 width=8 height=10 xoffset=1 yoffset=1 xadvance=10
)";

class TextFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::NullRenderer renderer;
        auto font =
            platform::BitmapFont::fromDescription(renderer.createTexture(64, 64, nullptr), FONT);
        // Stops here if the description was not parsed, so no null font gets into the registry.
        ASSERT_NE(font, nullptr);
        platform::FontRegistry::registerFont(font);
    }
    void TearDown() override { platform::FontRegistry::unregisterFont("Fit Face"); }

    // The size matches the font's own size of 10, so the glyph widths count unscaled.
    static platform::TextField field(double width, double height) {
        return platform::TextField(width, height, "", "Fit Face", 10);
    }
};

TEST_F(TextFitTest, KeepsWhatFitsAndCutsTheRestWithAnEllipsis) {
    struct Case {
        const char* name;
        double width, height;
        std::string text;
        std::string shown;
        bool cut;
    };
    // The ellipsis is three dots of 3, so 9 wide. In a box of 60, five letters and the ellipsis
    // make 59 and a sixth letter would not fit; in a box of 30, two letters make 29. A box of 5
    // cannot hold even the ellipsis, so nothing is shown, yet it counts as cut.
    const Case cases[] = {
        {"fits on one line", 100, 12, "AB AB", "AB AB", false},
        {"wraps onto the lines it has", 60, 24, "AAAA BBBB", "AAAA BBBB", false},
        {"one line too many", 60, 24, "AAAA BBBB AAAA", "AAAA BBBB...", true},
        {"a word wider than the box", 60, 12, "AAAAAAAAAA", "AAAAA...", true},
        {"breaks before the cut are dropped", 60, 24, "AAAA\n\n\nBBBB", "AAAA...", true},
        {"no room even for the ellipsis", 5, 12, "AAAA", "", true},
        {"empty", 60, 12, "", "", false},
        {"blank ends are dropped", 60, 12, "\n   AB  \n", "AB", false},
        {"a long blank start pushes nothing away", 60, 12, std::string(300, ' ') + "AB", "AB",
         false},
        {"cut between characters, never inside one", 40, 12, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", false},
        {"a cut two-byte character stays whole", 30, 12, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9...", true},
    };
    for (const Case& c : cases) {
        auto f = field(c.width, c.height);
        const bool cut = TextFit::fitToBox(f, c.text);
        EXPECT_EQ(f.text(), c.shown) << c.name;
        EXPECT_EQ(cut, c.cut) << c.name;
        EXPECT_LE(f.textBounds().width, c.width + 0.01) << c.name;
        EXPECT_LE(f.textBounds().height, c.height + 0.01) << c.name;
    }
}

TEST_F(TextFitTest, AFieldThatGrowsSidewaysIsHeldToTheGivenWidth) {
    auto f = field(10, 12);
    // The field now takes its width from its text, so its own width of 10 is no limit and the 53
    // passed to fit() has to be.
    f.setAutoSize(platform::TextFieldAutoSize::Horizontal);
    EXPECT_FALSE(TextFit::fit(f, "AAAAA", 53, 12));
    EXPECT_EQ(f.text(), "AAAAA");
    EXPECT_TRUE(TextFit::fit(f, "AAAAAAAAAA", 53, 12));
    // Four letters and the ellipsis make 49; a fifth would make 59, past the 53 allowed.
    EXPECT_EQ(f.text(), "AAAA...");
    EXPECT_LE(f.width(), 53.01);
}

TEST_F(TextFitTest, AHugeTextCostsNoMoreThanItsShownPart) {
    auto f = field(300, 36);
    const std::string huge(16 * 1024 * 1024, 'A');
    EXPECT_TRUE(TextFit::fitToBox(f, huge));
    // The box holds three lines of thirty letters, and the text kept is bounded by a constant and
    // not by the 16 MiB put in.
    EXPECT_LE(f.text().size(), TextFit::MAX_BYTES + TextFit::ELLIPSIS.size());
    EXPECT_LE(f.textBounds().height, 36.01);
    EXPECT_EQ(f.text().substr(f.text().size() - 3), "...");
}

} // namespace
} // namespace game
