/*
 * Checks how AtlasDescription turns texture atlas XML into a list of regions. One test reads a
 * good document field by field, one feeds in a table of damaged documents, and one compares parsed
 * regions with a page size. Parsing reports failure through an empty result plus a message in
 * `error`, so the tests look at both.
 */
#include "platform/assets/AtlasDescription.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(AtlasDescriptionTest, ReadsRegionsAndTrimmedFrames) {
    // The two regions carry different optional attributes: coin has an opaque rectangle but no
    // frame, pet has a frame but no opaque rectangle.
    const char* xml = R"(<TextureAtlas imagePath="main.png">
        <SubTexture name="coin/0000" x="2" y="4" width="30" height="28"
                    opaqueX="1" opaqueY="3" opaqueWidth="29" opaqueHeight="20"/>
        <SubTexture name="pet" x="40" y="0" width="20" height="22"
                    frameX="-3" frameY="-5" frameWidth="26" frameHeight="30"/>
    </TextureAtlas>)";
    std::string error;
    const auto atlas = AtlasDescription::parse(xml, error);
    // ASSERT rather than EXPECT, because the lines below dereference the result.
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->imagePath, "main.png");
    ASSERT_EQ(atlas->subTextures.size(), 2u);
    const SubTextureDescription& coin = atlas->subTextures[0];
    EXPECT_EQ(coin.name, "coin/0000");
    EXPECT_EQ(coin.x, 2);
    EXPECT_EQ(coin.height, 28);
    // An opaque rectangle alone does not make a region trimmed; the frame attributes do that.
    EXPECT_FALSE(coin.trimmed);
    EXPECT_EQ(coin.opaqueY, 3);
    EXPECT_EQ(coin.opaqueWidth, 29);
    const SubTextureDescription& pet = atlas->subTextures[1];
    EXPECT_TRUE(pet.trimmed);
    // Frame offsets keep their sign: -3 and -5 mean that the stored pixels start 3 to the right
    // and 5 down inside the 26 by 30 frame.
    EXPECT_EQ(pet.frameX, -3);
    EXPECT_EQ(pet.frameY, -5);
    EXPECT_EQ(pet.frameWidth, 26);
    EXPECT_EQ(pet.frameHeight, 30);
    // Without opaque attributes the width stays 0, which is how a region with no known opaque part
    // reads.
    EXPECT_EQ(pet.opaqueWidth, 0);
}

TEST(AtlasDescriptionTest, RefusesDamagedDocuments) {
    // Attribute groups must be complete and fit together. A frame width without a height is
    // refused, and so is an opaque part starting at 1 with width 4 in a region 4 wide, since 1 + 4
    // = 5 passes the edge.
    const struct {
        const char* what;
        const char* xml;
    } cases[] = {
        {"not XML", "TextureAtlas imagePath"},
        {"truncated", R"(<TextureAtlas imagePath="a.png"><SubTexture name="x" x="0")"},
        {"wrong root", R"(<Atlas imagePath="a.png"/>)"},
        {"no image",
         R"(<TextureAtlas><SubTexture name="x" x="0" y="0" width="1" height="1"/></TextureAtlas>)"},
        {"no name",
         R"(<TextureAtlas imagePath="a.png"><SubTexture x="0" y="0" width="1" height="1"/></TextureAtlas>)"},
        {"missing height",
         R"(<TextureAtlas imagePath="a.png"><SubTexture name="x" x="0" y="0" width="1"/></TextureAtlas>)"},
        {"not a number",
         R"(<TextureAtlas imagePath="a.png"><SubTexture name="x" x="zero" y="0" width="1" height="1"/></TextureAtlas>)"},
        {"negative size",
         R"(<TextureAtlas imagePath="a.png"><SubTexture name="x" x="0" y="0" width="-4" height="1"/></TextureAtlas>)"},
        {"half a frame",
         R"(<TextureAtlas imagePath="a.png"><SubTexture name="x" x="0" y="0" width="1" height="1" frameWidth="3"/></TextureAtlas>)"},
        {"empty frame",
         R"(<TextureAtlas imagePath="a.png"><SubTexture name="x" x="0" y="0" width="1" height="1" frameWidth="0" frameHeight="3"/></TextureAtlas>)"},
        {"rotated",
         R"(<TextureAtlas imagePath="a.png"><SubTexture name="x" x="0" y="0" width="1" height="1" rotated="true"/></TextureAtlas>)"},
        {"opaque part beyond the region",
         R"(<TextureAtlas imagePath="a.png"><SubTexture name="x" x="0" y="0" width="4" height="4" opaqueX="1" opaqueY="0" opaqueWidth="4" opaqueHeight="4"/></TextureAtlas>)"},
        {"opaque part without its height",
         R"(<TextureAtlas imagePath="a.png"><SubTexture name="x" x="0" y="0" width="4" height="4" opaqueX="0" opaqueY="0" opaqueWidth="4"/></TextureAtlas>)"},
        {"same name twice",
         R"(<TextureAtlas imagePath="a.png"><SubTexture name="x" x="0" y="0" width="1" height="1"/><SubTexture name="x" x="1" y="0" width="1" height="1"/></TextureAtlas>)"},
    };
    for (const auto& entry : cases) {
        std::string error;
        EXPECT_FALSE(AtlasDescription::parse(entry.xml, error)) << entry.what;
        // A refusal has to explain itself, so an empty message fails the test even when the
        // document was refused.
        EXPECT_FALSE(error.empty()) << entry.what;
    }
}

TEST(AtlasDescriptionTest, FindsRegionsOutsideThePage) {
    std::string error;
    const auto atlas = AtlasDescription::parse(R"(<TextureAtlas imagePath="a.png">
        <SubTexture name="fits" x="0" y="0" width="16" height="16"/>
        <SubTexture name="edge" x="8" y="8" width="8" height="8"/>
    </TextureAtlas>)",
                                               error);
    ASSERT_TRUE(atlas) << error;
    // Touching the border still counts as inside: edge ends at 8 + 8 = 16 on a page of 16. An
    // empty string means that no region sticks out.
    EXPECT_EQ(atlas->findRegionOutside(16, 16), "");
    // At a width of 15 both regions end at 16 and stick out, and the one listed first is named.
    EXPECT_EQ(atlas->findRegionOutside(15, 16), "fits");
    EXPECT_EQ(atlas->findRegionOutside(16, 15), "fits");
}

} // namespace
} // namespace platform
