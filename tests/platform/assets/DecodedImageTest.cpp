/*
 * Checks that DecodedImage decodes a PNG to RGBA bytes, premultiplies colours by alpha, and
 * refuses damaged files. PNG input comes from assettest::makePng, while the premultiply cases skip
 * decoding and build their images byte by byte with pixelsOf. The damaged files are cut or
 * scrambled copies of one valid PNG, next to inputs that never were images.
 */
#include "platform/assets/DecodedImage.hpp"

#include "AssetTestFiles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <vector>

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
    // The last pixel starts at byte 20 of 24; reading it shows that the rows were decoded through
    // to the end.
    const std::uint8_t* last = image->rgba() + image->byteCount() - 4;
    EXPECT_EQ(last[0], 0x10);
    EXPECT_EQ(last[1], 0x20);
    EXPECT_EQ(last[2], 0x30);
    EXPECT_EQ(last[3], 0xff);
}

// Makes an image one row high from four bytes per pixel, so the list length must be a multiple of
// 4 and not zero. The malloc buffer passes to image.pixels, which owns it from then on.
DecodedImage pixelsOf(std::initializer_list<std::uint8_t> rgba) {
    DecodedImage image;
    image.width = static_cast<int>(rgba.size() / 4);
    image.height = 1;
    auto* bytes = static_cast<std::uint8_t*>(std::malloc(rgba.size()));
    std::copy(rgba.begin(), rgba.end(), bytes);
    image.pixels.reset(bytes);
    return image;
}

TEST(DecodedImageTest, PremultipliesInPlaceAndNotesOpacity) {
    struct Case {
        const char* what;
        DecodedImage image;
        std::vector<std::uint8_t> expected;
        bool opaque;
    };
    // Each colour becomes colour * alpha / 255, rounded to nearest: at alpha 128, 100 gives 50.2
    // and so 50, 51 gives 25.6 and so 26, and 1 gives 0.502 and so 1. In the last case 9 * 254 /
    // 255 rounds back to 9, so the bytes stay as they were, yet a single alpha of 254 must clear
    // `opaque`.
    Case cases[] = {
        {"opaque stays",
         pixelsOf({10, 20, 30, 255, 255, 0, 128, 255}),
         {10, 20, 30, 255, 255, 0, 128, 255},
         true},
        {"half alpha halves, rounded",
         pixelsOf({255, 255, 255, 128, 100, 51, 1, 128}),
         {128, 128, 128, 128, 50, 26, 1, 128},
         false},
        {"transparent goes black", pixelsOf({200, 100, 50, 0}), {0, 0, 0, 0}, false},
        {"one translucent pixel among opaque",
         pixelsOf({9, 9, 9, 255, 9, 9, 9, 254}),
         {9, 9, 9, 255, 9, 9, 9, 254},
         false},
    };
    for (Case& c : cases) {
        c.image.premultiply();
        const std::vector<std::uint8_t> actual(c.image.rgba(),
                                               c.image.rgba() + c.image.byteCount());
        EXPECT_EQ(actual, c.expected) << c.what;
        EXPECT_EQ(c.image.opaque, c.opaque) << c.what;
        EXPECT_TRUE(c.image.premultiplied) << c.what;
        // A second call must not darken the colours again.
        c.image.premultiply();
        EXPECT_EQ(std::vector<std::uint8_t>(c.image.rgba(), c.image.rgba() + c.image.byteCount()),
                  c.expected)
            << c.what;
    }
}

TEST(DecodedImageTest, RefusesDamagedData) {
    const std::vector<std::uint8_t> png = assettest::makePng(32, 32);
    const auto cut = [&](std::size_t length) {
        return std::vector<std::uint8_t>(png.begin(), png.begin() + static_cast<long>(length));
    };
    std::vector<std::uint8_t> corrupted = png;
    // The signature and the IHDR chunk at the front and the 12 bytes of IEND at the back stay
    // intact, so the header still reads well and the fault shows up only further in.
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
