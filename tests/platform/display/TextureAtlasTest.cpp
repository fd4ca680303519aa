/*
 * Parses a small XML atlas over a blank page and checks lookup by name and prefix, and the
 * conversion from pixels to points. The page has scale 2, so sizes in points are half the numbers
 * in the XML.
 */
#include "platform/display/TextureAtlas.hpp"
#include "platform/render/NullRenderer.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(TextureAtlasTest, ReadsXmlWithScaleAndTrimAndSortsNames) {
    NullRenderer renderer;
    auto page = renderer.createTexture(256, 128, nullptr, 2.0);
    EXPECT_DOUBLE_EQ(page->width(), 128);
    // coin/0001 is listed before coin/0000, so the sorted result cannot come from file order.
    const char* xml = R"(<TextureAtlas imagePath="game.png">
        <SubTexture name="coin/0001" x="40" y="0" width="20" height="20"/>
        <SubTexture name="coin/0000" x="0" y="0" width="40" height="40"
                    frameX="-4" frameY="-2" frameWidth="48" frameHeight="44"/>
        <SubTexture name="sky" x="0" y="64" width="256" height="64"/>
    </TextureAtlas>)";
    auto atlas = TextureAtlas::fromXml(page, xml);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->getNames("coin/"), (std::vector<std::string>{"coin/0000", "coin/0001"}));
    auto coin = atlas->getTexture("coin/0000");
    ASSERT_NE(coin, nullptr);
    // The 48 pixel frame gives a width of 24 points, while the trimmed region is 40 / 2 = 20.
    EXPECT_DOUBLE_EQ(coin->width(), 24); // the frame, in points
    EXPECT_DOUBLE_EQ(coin->region().width, 20);
    EXPECT_DOUBLE_EQ(coin->nativeWidth(), 40);
    auto second = atlas->getTexture("coin/0001");
    // Texture coordinates are fractions of the page, so pixels divide by pixels and the scale
    // cancels out.
    EXPECT_DOUBLE_EQ(second->uvRect().x, 40.0 / 256.0);
    EXPECT_EQ(atlas->getTextures("coin").size(), 2u);
    EXPECT_EQ(atlas->getTexture("missing"), nullptr);
    EXPECT_EQ(TextureAtlas::fromXml(page, "<nope"), nullptr);
}

} // namespace
