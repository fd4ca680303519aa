/*
 * Covers the lookup of textures, numbered frames and images in the global asset store, and the
 * reading of per-frame transforms out of a timeline animation. The fixture builds a store on a
 * null renderer, and tests add small textures under the names they need. Frame lookups go through
 * textureFrameName, so its padding decides what is found.
 */
#include "global/TextureLookup.hpp"
#include "global/GlobalServices.hpp"
#include "utils/DisplayUtil.hpp"

#include "platform/render/NullRenderer.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace game {
namespace {

class TextureLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory need not exist, because textures are put in by hand through addTexture.
        GlobalServices::assets = std::make_shared<platform::AssetManager>(renderer, "/nonexistent");
    }
    void TearDown() override { GlobalServices::reset(); }
    std::shared_ptr<platform::Texture> add(const std::string& name) {
        auto texture = renderer->createTexture(4, 4, nullptr);
        GlobalServices::assets->addTexture(name, texture);
        return texture;
    }
    // Initialised as a member, so it is ready when SetUp hands it to the asset store.
    std::shared_ptr<platform::NullRenderer> renderer = std::make_shared<platform::NullRenderer>();
};

TEST_F(TextureLookupTest, FrameNamesArePaddedToFourDigits) {
    // Four digits is a minimum width: 12 becomes 0012, while 12345 keeps its five digits. Negative
    // frames give an empty name.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "hats/0000"},
        {4, "hats/0004"},
        {12, "hats/0012"},
        {12345, "hats/12345"},
        {INT_MAX, "hats/2147483647"},
        {-1, ""},
        {INT_MIN, ""},
    };
    for (const auto& [frame, name] : cases) {
        EXPECT_EQ(textureFrameName("hats", frame), name) << frame;
    }
}

TEST_F(TextureLookupTest, LooksUpTexturesFramesAndImagesInTheMainStore) {
    auto portrait = add("petShopCharacters/0004");
    add("petShopCharacters/0000");
    EXPECT_EQ(getTextureFrame("petShopCharacters", 4), portrait);
    EXPECT_EQ(DisplayUtil::getTextureFrame("petShopCharacters", 4), portrait);
    EXPECT_EQ(getTextureFrame("petShopCharacters", 5), nullptr);
    // The sign must not be dropped on the way, as frame 0004 does exist.
    EXPECT_EQ(getTextureFrame("petShopCharacters", -4), nullptr);
    EXPECT_EQ(getTexture("missing"), nullptr);
    EXPECT_EQ(getImage("missing"), nullptr);
    auto a = getImage("petShopCharacters/0004");
    auto b = getImage("petShopCharacters/0004");
    ASSERT_NE(a, nullptr);
    // Two calls give two separate images, which can be placed independently, while the texture
    // underneath is the shared one.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->texture(), portrait);
    auto frames = DisplayUtil::getTextures("petShopCharacters");
    ASSERT_EQ(frames.size(), 2u);
    // 0004 was added before 0000 and still comes second, so the list is ordered by name and not by
    // insertion.
    EXPECT_EQ(frames[1], portrait);
}

TEST_F(TextureLookupTest, MatrixFramesGiveOneTransformPerFrameAndLeaveTheLastFrame) {
    std::vector<std::optional<platform::TimelinePart>> head;
    for (int i = 0; i < 30; ++i) {
        platform::TimelinePart part;
        // The horizontal shift equals the index, so a result shows which frame it came from. Index
        // 3 has no part at all.
        part.matrix.tx = i;
        head.push_back(i == 3 ? std::nullopt : std::optional(part));
    }
    auto data = std::make_shared<const platform::TimelineAnimationData>(
        "CharacterAnimationLoop", 30,
        std::map<std::string, std::vector<std::optional<platform::TimelinePart>>>{{"head", head}});
    platform::TimelineAnimation animation(data);
    auto frames = getMatrixFrames(animation, "head");
    ASSERT_EQ(frames.size(), 30u);
    EXPECT_EQ(frames[0].tx, 0);
    EXPECT_EQ(frames[3].tx, 2); // absent on that frame: the previous transform stands
    EXPECT_EQ(frames[29].tx, 29);
    // Reading the transforms moves the animation itself and leaves it on its last frame. A caller
    // that goes on showing it has to set the frame again.
    EXPECT_EQ(animation.currentFrame(), 30);
}

} // namespace
} // namespace game
