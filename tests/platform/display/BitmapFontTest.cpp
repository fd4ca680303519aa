/*
 * Checks how BitmapFont::layout wraps and aligns text, with a font described in the test so that
 * widths can be worked out by hand. The result is read back from the placed glyphs: those with the
 * same y form a line. Besides giving the expected lines, the glyphs must stay inside the box and
 * run from left to right.
 */
#include "platform/display/BitmapFont.hpp"
#include "platform/render/NullRenderer.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Capitals, '!' and '.' 8 wide with an advance of 10, the space an advance of 5, lines 12 high.
std::shared_ptr<BitmapFont> makeFont() {
    // The space has no size but still advances 5, so it takes room on a line and draws nothing.
    std::string description =
        "info face=\"Wrap Face\" size=10\ncommon lineHeight=12 base=10\n"
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5\n";
    std::string glyphs = "!.";
    for (char c = 'A'; c <= 'Z'; ++c)
        glyphs += c;
    for (char c : glyphs)
        description += "char id=" + std::to_string(static_cast<int>(c)) +
                       " x=0 y=0 width=8 height=10 xoffset=1 yoffset=1 xadvance=10\n";
    NullRenderer renderer;
    return BitmapFont::fromDescription(renderer.createTexture(128, 128, nullptr), description);
}

// The visible glyphs line by line, read back from where the layout put them.
std::vector<std::string> linesOf(const TextLayout& layout) {
    // The map sorts lines from top to bottom. Characters of one line share a key because all
    // visible glyphs have the same yoffset.
    std::map<double, std::string> byTop;
    for (const PlacedGlyph& g : layout.glyphs)
        if (g.glyph->texture)
            byTop[g.y] += static_cast<char>(g.glyph->id);
    std::vector<std::string> lines;
    for (const auto& [top, line] : byTop)
        lines.push_back(line);
    return lines;
}

TEST(BitmapFontTest, WrapsWordsAndKeepsEveryGlyphInOrderInsideTheBox) {
    struct Case {
        const char* text;
        double boxWidth;
        HAlign align;
        std::vector<std::string> lines;
    };
    // Widths follow from the advances: EARN 40, space 5 and TWO 30 make 75, and another space with
    // PAW would reach 110, past 100. Expected lines have no spaces, since linesOf skips glyphs
    // without a texture.
    const std::vector<Case> cases = {
        {"FULLY UPGRADED!", 100, HAlign::Center, {"FULLY", "UPGRADED!"}},
        {"FULLY UPGRADED!", 100, HAlign::Left, {"FULLY", "UPGRADED!"}},
        {"EARN TWO PAW TOKENS.", 100, HAlign::Center, {"EARNTWO", "PAW", "TOKENS."}},
        {"EARN TWO PAW TOKENS.", 200, HAlign::Right, {"EARNTWOPAWTOKENS."}},
        {"A BB CCC DDDD", 45, HAlign::Left, {"ABB", "CCC", "DDDD"}},
        // A word wider than the box breaks where it reaches the edge.
        {"ABCDEFGHIJKL", 50, HAlign::Center, {"ABCDE", "FGHIJ", "KL"}},
        {"AB\nCD EF", 50, HAlign::Right, {"AB", "CDEF"}},
    };
    const auto font = makeFont();
    ASSERT_NE(font, nullptr);
    for (const Case& c : cases) {
        const TextLayout layout =
            font->layout(c.text, 10, c.boxWidth, 200, c.align, VAlign::Top, true);
        EXPECT_EQ(linesOf(layout), c.lines) << c.text << " in " << c.boxWidth;
        std::map<double, double> rightOfLine;
        for (const PlacedGlyph& g : layout.glyphs) {
            if (!g.glyph->texture)
                continue;
            EXPECT_GE(g.x, 0.0) << c.text << ": '" << static_cast<char>(g.glyph->id) << "'";
            EXPECT_LE(g.x + 8.0, c.boxWidth)
                << c.text << ": '" << static_cast<char>(g.glyph->id) << "'";
            // A new line starts at -1, left of the smallest x allowed, so its first glyph passes
            // and each later one must lie further right.
            auto [right, first] = rightOfLine.try_emplace(g.y, -1.0);
            EXPECT_GT(g.x, right->second) << c.text << ": glyphs out of order";
            right->second = g.x;
        }
        EXPECT_GE(layout.textBounds.x, 0.0) << c.text;
        EXPECT_LE(layout.textBounds.x + layout.textBounds.width, c.boxWidth) << c.text;
    }
}

} // namespace
