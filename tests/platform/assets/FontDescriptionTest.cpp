/*
 * Checks that FontDescription reads bitmap font descriptions in both the text and the XML form
 * through the same parse call. The first two tests run each form through one set of expectations,
 * so a difference between the two readers shows as a failure. The last test goes through a table
 * of damaged sources, each of which must give no font and a message in `error`.
 */
#include "platform/assets/FontDescription.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The lines end in \r\n, so a reader that splits only at \n must still keep the \r out of the last
// value on each line. The face name contains a space, so quoted values can't be split at blanks.
const char* TEXT_FONT = "info face=\"Darorizu Basic\" size=-24 bold=0\r\n"
                        "common lineHeight=30 base=24 scaleW=64 scaleH=64 pages=1\r\n"
                        "page id=0 file=\"basic.png\"\r\n"
                        "chars count=2\r\n"
                        "char id=65 x=1 y=2 width=10 height=12 xoffset=-1 yoffset=3 xadvance=11 "
                        "page=0 chnl=15\r\n"
                        "char id=86 x=12 y=2 width=10 height=12 xoffset=0 yoffset=3 xadvance=11 "
                        "page=0 chnl=15\r\n"
                        "kernings count=1\r\n"
                        "kerning first=65 second=86 amount=-2\r\n";

// Holds the same font as TEXT_FONT; change both together, since one set of expectations covers
// them.
const char* XML_FONT = R"(<?xml version="1.0"?>
<font>
  <info face="Darorizu Basic" size="-24"/>
  <common lineHeight="30" base="24" scaleW="64" scaleH="64" pages="1"/>
  <pages><page id="0" file="basic.png"/></pages>
  <chars count="2">
    <char id="65" x="1" y="2" width="10" height="12" xoffset="-1" yoffset="3" xadvance="11" page="0"/>
    <char id="86" x="12" y="2" width="10" height="12" xoffset="0" yoffset="3" xadvance="11" page="0"/>
  </chars>
  <kernings count="1"><kerning first="65" second="86" amount="-2"/></kernings>
</font>)";

TEST(FontDescriptionTest, ReadsTextAndXmlFormsAlike) {
    for (const char* source : {TEXT_FONT, XML_FONT}) {
        std::string error;
        const auto font = FontDescription::parse(source, error);
        // ASSERT leaves the whole test on failure, so when the text form fails the XML form is not
        // tried.
        ASSERT_TRUE(font) << error;
        EXPECT_EQ(font->face, "Darorizu Basic");
        // The size keeps its minus sign as written in the source.
        EXPECT_EQ(font->size, -24);
        EXPECT_EQ(font->lineHeight, 30);
        EXPECT_EQ(font->base, 24);
        ASSERT_EQ(font->pages.size(), 1u);
        // The three parts are the page's file, its atlas and its region; a page with a file leaves
        // the other two empty.
        EXPECT_EQ(font->pages[0], (FontPageDescription{"basic.png", "", ""}));
        ASSERT_EQ(font->glyphs.size(), 2u);
        EXPECT_EQ(font->glyphs[0].id, 65);
        EXPECT_EQ(font->glyphs[0].xOffset, -1);
        EXPECT_EQ(font->glyphs[1].x, 12);
        ASSERT_EQ(font->kernings.size(), 1u);
        EXPECT_EQ(font->kernings[0].amount, -2);
        // The argument holds one width and height per page, here a single page.
        EXPECT_EQ(font->findGlyphOutside({{64, 64}}), "");
        // Glyph 65 ends at 1 + 10 = 11 and fits into 21, but glyph 86 ends at 12 + 10 = 22. The
        // glyph outside is reported by its id as text, and an empty string means that all fit.
        EXPECT_EQ(font->findGlyphOutside({{21, 64}}), "86");
    }
}

TEST(FontDescriptionTest, ReadsAPageThatIsAnAtlasRegion) {
    // These sources also leave out size, base, the glyph offsets and the glyph's page number, so
    // parsing must accept a font without them.
    const char* sources[] = {
        "info face=\"F\"\ncommon lineHeight=10\npage id=0 atlas=\"ui\" region=\"glyphsF\"\n"
        "char id=65 x=0 y=0 width=1 height=1 xadvance=1\n",
        R"(<font><info face="F"/><common lineHeight="10"/>
           <pages><page id="0" atlas="ui" region="glyphsF"/></pages>
           <chars><char id="65" x="0" y="0" width="1" height="1" xadvance="1"/></chars></font>)",
    };
    for (const char* source : sources) {
        std::string error;
        const auto font = FontDescription::parse(source, error);
        ASSERT_TRUE(font) << error;
        ASSERT_EQ(font->pages.size(), 1u);
        EXPECT_EQ(font->pages[0], (FontPageDescription{"", "ui", "glyphsF"}));
        // A page names either a file of its own or an atlas together with a region; inAtlas()
        // tells which of the two it is.
        EXPECT_TRUE(font->pages[0].inAtlas());
    }
}

TEST(FontDescriptionTest, RefusesDamagedFonts) {
    // Besides syntax errors, the table covers sources that read well line by line but don't fit
    // together: a glyph on page 1 when only page 0 exists, an id used twice, a page with both a
    // file and a region, or an atlas without a region. The last entry is well-formed XML with the
    // wrong root element.
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"empty", "  \n"},
        {"no face", "common lineHeight=10 base=8\npage id=0 file=\"a.png\"\n"
                    "char id=65 x=0 y=0 width=1 height=1 xadvance=1\n"},
        {"no common", "info face=\"F\"\npage id=0 file=\"a.png\"\n"
                      "char id=65 x=0 y=0 width=1 height=1 xadvance=1\n"},
        {"no page", "info face=\"F\"\ncommon lineHeight=10\n"
                    "char id=65 x=0 y=0 width=1 height=1 xadvance=1\n"},
        {"no glyphs", "info face=\"F\"\ncommon lineHeight=10\npage id=0 file=\"a.png\"\n"},
        {"bad number", "info face=\"F\"\ncommon lineHeight=ten\npage id=0 file=\"a.png\"\n"},
        {"unclosed quote", "info face=\"F\ncommon lineHeight=10\n"},
        {"glyph on missing page",
         "info face=\"F\"\ncommon lineHeight=10\npage id=0 file=\"a.png\"\n"
         "char id=65 x=0 y=0 width=1 height=1 xadvance=1 page=1\n"},
        {"glyph without width", "info face=\"F\"\ncommon lineHeight=10\npage id=0 file=\"a.png\"\n"
                                "char id=65 x=0 y=0 height=1 xadvance=1\n"},
        {"glyph twice", "info face=\"F\"\ncommon lineHeight=10\npage id=0 file=\"a.png\"\n"
                        "char id=65 x=0 y=0 width=1 height=1 xadvance=1\n"
                        "char id=65 x=0 y=0 width=1 height=1 xadvance=1\n"},
        {"page with a file and a region",
         "info face=\"F\"\ncommon lineHeight=10\npage id=0 file=\"a.png\" atlas=\"ui\" "
         "region=\"g\"\nchar id=65 x=0 y=0 width=1 height=1 xadvance=1\n"},
        {"page with an atlas but no region",
         "info face=\"F\"\ncommon lineHeight=10\npage id=0 atlas=\"ui\"\n"
         "char id=65 x=0 y=0 width=1 height=1 xadvance=1\n"},
        {"truncated XML", "<font><info face=\"F\"/><common lineHeight=\"10\"/><pages><page id="},
        {"XML of another kind", "<TextureAtlas imagePath=\"a.png\"/>"},
    };
    for (const auto& entry : cases) {
        std::string error;
        EXPECT_FALSE(FontDescription::parse(entry.text, error)) << entry.what;
        // The message is checked apart from the result, so a silent refusal fails too.
        EXPECT_FALSE(error.empty()) << entry.what;
    }
}

} // namespace
} // namespace platform
