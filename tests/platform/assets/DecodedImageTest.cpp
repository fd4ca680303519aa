#include "platform/assets/DecodedImage.hpp"

#include "AssetTestFiles.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DecodedImageTest, DecodesToStraightRgba) {
    const std::vector<std::uint8_t> png = assettest::makePng(3, 2, 0x102030);
    std::string error;
    const auto image = DecodedImage::decode(png, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    ASSERT_EQ(image->byteCount(), 3u * 2u * 4u);
    const std::uint8_t* last = image->rgba() + image->byteCount() - 4;
    EXPECT_EQ(last[0], 0x10);
    EXPECT_EQ(last[1], 0x20);
    EXPECT_EQ(last[2], 0x30);
    EXPECT_EQ(last[3], 0xff);
}

TEST(DecodedImageTest, RefusesDamagedData) {
    const std::vector<std::uint8_t> png = assettest::makePng(32, 32);
    const auto cut = [&](std::size_t length) {
        return std::vector<std::uint8_t>(png.begin(), png.begin() + static_cast<long>(length));
    };
    std::vector<std::uint8_t> corrupted = png;
    for (std::size_t i = 40; i < corrupted.size() - 12; ++i) {
        corrupted[i] ^= 0x5a;
    }
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"signature only", cut(8)},
        {"header cut", cut(20)},
        {"pixel data cut", cut(png.size() / 2)},
        {"pixel data scrambled", corrupted},
        {"not an image", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
    };
    for (const auto& entry : cases) {
        std::string error;
        EXPECT_FALSE(DecodedImage::decode(entry.bytes, error)) << entry.what;
        EXPECT_FALSE(error.empty()) << entry.what;
    }
}

} // namespace
} // namespace platform
