/*
 * Checks bitmap font parsing and the layout, sizing and drawing of text fields, using a tiny font
 * whose round measures let expected values be worked out by hand. The fixture registers that font
 * under its face name before each test, and the fields find it by that name, so a field built with
 * an unknown name has nothing to show. Text measures come from advances, kerning and line height
 * scaled by the requested size, while the box keeps its own size unless auto-sizing is on.
 */
#include "platform/display/TextField.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/render/Painter.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A font of 10-point glyphs: every letter 8 wide with an advance of 10, lines 12 high.
const char* const fontText = R"(info face="Test Face" size=10
common lineHeight=12 base=10 scaleW=128 scaleH=128 pages=1
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5
char id=65 x=0 y=0 width=8 height=10 xoffset=1 yoffset=1 xadvance=10
char id=66 x=10 y=0 width=8 height=10 xoffset=1 yoffset=1 xadvance=10
kerning first=65 second=66 amount=-2
)";

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        NullRenderer renderer;
        auto font =
            BitmapFont::fromDescription(renderer.createTexture(128, 128, nullptr), fontText);
        ASSERT_NE(font, nullptr);
        FontRegistry::registerFont(font);
    }
    // The registry is reached through static calls and outlives the fixture, so the font is taken
    // out again to keep it from leaking into other tests.
    void TearDown() override { FontRegistry::unregisterFont("Test Face"); }
};

TEST_F(TextFieldTest, ParsesTheTextForm) {
    auto font = FontRegistry::getFont("Test Face");
    ASSERT_NE(font, nullptr);
    EXPECT_DOUBLE_EQ(font->size(), 10);
    EXPECT_DOUBLE_EQ(font->lineHeight(), 12);
    ASSERT_NE(font->getChar('A'), nullptr);
    // The space has no area, so it gets an advance but no texture.
    EXPECT_EQ(font->getChar(' ')->texture, nullptr);
    // Kerning is stored on the second letter of a pair and looked up by the one before it: the
    // line with first=65 and second=66 ends up in B under the key A.
    EXPECT_DOUBLE_EQ(font->getChar('B')->kerning.at('A'), -2);
}

TEST_F(TextFieldTest, MeasuresWithSizeAndKerning) {
    TextField field(200, 40, "AB", "Test Face", 20);
    // (10 - 2 + 10) points at twice the font size.
    EXPECT_DOUBLE_EQ(field.textWidth(), 36);
    EXPECT_DOUBLE_EQ(field.textHeight(), 24);
    field.setText("A\nA");
    EXPECT_DOUBLE_EQ(field.textHeight(), 48);
}

TEST_F(TextFieldTest, AlignsInsideTheBox) {
    struct Case {
        HAlign h;
        VAlign v;
        double x, y;
    };
    // The text measures 10 by 12, taken from the advance and line height rather than the 8 by 10
    // glyph. In a 100 by 40 box that leaves 90 and 28 spare, and centring takes half: 45 and 14.
    for (const Case& c :
         {Case{HAlign::Left, VAlign::Top, 0, 0}, Case{HAlign::Center, VAlign::Center, 45, 14},
          Case{HAlign::Right, VAlign::Bottom, 90, 28}}) {
        TextField field(100, 40, "A", "Test Face", 10);
        field.setHAlign(c.h);
        field.setVAlign(c.v);
        const Rectangle r = field.textBounds();
        EXPECT_DOUBLE_EQ(r.x, c.x);
        EXPECT_DOUBLE_EQ(r.y, c.y);
    }
}

TEST_F(TextFieldTest, AutoSizeGrowsTheBoxWithTheText) {
    TextField field(10, 30, "AAAA", "Test Face", 10);
    field.setAutoSize(TextFieldAutoSize::Horizontal);
    // Four advances of 10 make 40. The height keeps its 30 until the mode is Both, when it shrinks
    // to one line of 12.
    EXPECT_DOUBLE_EQ(field.width(), 40);
    EXPECT_DOUBLE_EQ(field.height(), 30);
    field.setText("AAAAAA");
    EXPECT_DOUBLE_EQ(field.width(), 60);
    field.setAutoSize(TextFieldAutoSize::Both);
    EXPECT_DOUBLE_EQ(field.height(), 12);
}

TEST_F(TextFieldTest, WrapsAtTheBoxWidthWithoutAutoSize) {
    // Unbroken, the text would need 20 + 5 + 20 = 45 points, more than the 30 available. It breaks
    // at the space into two lines of 20, and the space adds nothing to the width.
    TextField field(30, 100, "AA AA", "Test Face", 10);
    EXPECT_DOUBLE_EQ(field.textHeight(), 24);
    EXPECT_DOUBLE_EQ(field.textWidth(), 20);
    EXPECT_DOUBLE_EQ(field.width(), 30);
}

TEST_F(TextFieldTest, SettingWidthResizesTheBoxNotTheScale) {
    TextField field(100, 20, "A", "Test Face", 10);
    // Layout depends on the box, so the new width goes into the box and the scale stays 1; scaling
    // would squeeze the glyphs instead.
    field.setWidth(50);
    EXPECT_DOUBLE_EQ(field.scaleX(), 1);
    EXPECT_DOUBLE_EQ(field.width(), 50);
}

TEST_F(TextFieldTest, DrawsOneQuadPerVisibleGlyph) {
    auto field = std::make_shared<TextField>(100, 20, "A BA", "Test Face", 10, 0xFF0000);
    Painter painter;
    painter.drawObject(*field);
    // Four characters give three quads because the space draws nothing, and the glyphs share one
    // texture and colour, so a single draw command covers them.
    EXPECT_EQ(painter.quadCount(), 3);
    EXPECT_EQ(painter.drawCommandCount(), 1);
}

TEST_F(TextFieldTest, MissingFontShowsNothing) {
    // An unknown face is not an error: the text measures 0 and draws nothing, but the box keeps
    // its width.
    auto field = std::make_shared<TextField>(100, 20, "AB", "No Such Face", 10);
    EXPECT_DOUBLE_EQ(field->textWidth(), 0);
    EXPECT_DOUBLE_EQ(field->width(), 100);
    Painter painter;
    painter.drawObject(*field);
    EXPECT_EQ(painter.quadCount(), 0);
}

TEST_F(TextFieldTest, ReadsTheXmlForm) {
    const char* xml = R"(<?xml version="1.0"?><font><info face="Xml Face" size="20"/>
        <common lineHeight="24" base="20"/><chars count="1">
        <char id="65" x="0" y="0" width="16" height="20" xoffset="0" yoffset="2" xadvance="18"/>
        </chars></font>)";
    NullRenderer renderer;
    // The same function reads both forms, so it must tell XML from plain text by the content.
    auto font = BitmapFont::fromDescription(renderer.createTexture(64, 64, nullptr, 2.0), xml);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->name(), "Xml Face");
    // A scale-2 texture halves pixel measures into points.
    EXPECT_DOUBLE_EQ(font->size(), 10);
    EXPECT_DOUBLE_EQ(font->getChar('A')->xAdvance, 9);
    // A description in neither form yields null instead of an exception, so callers have to check
    // the result.
    EXPECT_EQ(BitmapFont::fromDescription(nullptr, "garbage"), nullptr);
}

} // namespace
