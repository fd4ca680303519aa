/*
 * Checks that a decoded image reaches the renderer in bands of whole rows, as many as the bytes
 * allowed for a call will hold but at least one. A recording renderer copies what it is handed,
 * and the test images give each row its own colour, so the bytes of a band can be matched with its
 * first row. The first test calls writeRows until isComplete; the second looks at premultiplied
 * bytes, opacity and taking the image back.
 */
#include "platform/assets/TextureUpload.hpp"

#include "platform/display/Texture.hpp"
#include "platform/render/NullRenderer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// Keeps every band written, with the bytes it was given.
class BandRecorder : public NullRenderer {
public:
    struct Band {
        int firstRow;
        int rowCount;
        std::vector<std::uint8_t> bytes;
    };
    void writeTextureRows(TextureBase& texture, int firstRow, int rowCount,
                          const std::uint8_t* premultipliedRgba) override {
        const std::size_t size = static_cast<std::size_t>(texture.width()) * 4 * rowCount;
        bands.push_back({firstRow, rowCount, {premultipliedRgba, premultipliedRgba + size}});
    }
    std::vector<Band> bands;
};

// `width` x `height` pixels; row r holds colour r and alpha `alpha`.
DecodedImage rows(int width, int height, std::uint8_t alpha) {
    DecodedImage image;
    image.width = width;
    image.height = height;
    auto* bytes = static_cast<std::uint8_t*>(std::malloc(image.byteCount()));
    for (int r = 0; r < height; ++r) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = bytes + (static_cast<std::size_t>(r) * width + x) * 4;
            // Ten rows give 0 to 180 in steps of 20, which fit a byte and differ from row to row.
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(r * 20);
            p[3] = alpha;
        }
    }
    image.pixels.reset(bytes);
    return image;
}

TEST(TextureUploadTest, WritesEveryRowOnceInBandsOfTheBytesAllowed) {
    struct Case {
        const char* what;
        std::size_t maxBytes;
        std::vector<int> bandRows;
    };
    // A row is 4 pixels of 4 bytes, 16 in all. The second case allows 37 bytes, room for two whole
    // rows, so ten rows take five bands.
    const std::size_t row = 4 * 4;
    const std::vector<Case> cases = {
        {"three rows a band, the rest last", 3 * row, {3, 3, 3, 1}},
        {"a little over two rows", 2 * row + 5, {2, 2, 2, 2, 2}},
        {"less than a row still writes one", 3, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"everything at once", 1000 * row, {10}},
    };
    for (const Case& c : cases) {
        BandRecorder renderer;
        TextureUpload upload(renderer, rows(4, 10, 255), 2.0);
        ASSERT_TRUE(upload.texture()) << c.what;
        std::size_t written = 0;
        int calls = 0;
        // The cap on calls ends the loop even if the upload never completes, so the checks below
        // fail instead of the test hanging.
        while (!upload.isComplete() && calls++ < 100) {
            written += upload.writeRows(c.maxBytes);
        }
        EXPECT_EQ(written, 10 * row) << c.what;
        std::vector<int> bandRows;
        int next = 0;
        for (const BandRecorder::Band& band : renderer.bands) {
            // next is the sum of the rows seen so far, so a gap, an overlap or a swapped band
            // shows here.
            EXPECT_EQ(band.firstRow, next) << c.what;
            // Each band carries its own rows.
            EXPECT_EQ(band.bytes.front(), static_cast<std::uint8_t>(band.firstRow * 20)) << c.what;
            next += band.rowCount;
            bandRows.push_back(band.rowCount);
        }
        EXPECT_EQ(bandRows, c.bandRows) << c.what;
        EXPECT_EQ(upload.texture()->scale(), 2.0) << c.what;
        EXPECT_EQ(upload.writeRows(c.maxBytes), 0u) << c.what;
    }
}

TEST(TextureUploadTest, GivesTheGpuPremultipliedPixelsAndTheirOpacity) {
    BandRecorder renderer;
    TextureUpload translucent(renderer, rows(2, 3, 128), 1.0);
    translucent.writeRows(1 << 20);
    ASSERT_EQ(renderer.bands.size(), 1u);
    // Row 2 is colour 40 at half alpha: 20 once premultiplied.
    EXPECT_EQ(renderer.bands[0].bytes[2 * 2 * 4], 20);
    EXPECT_FALSE(translucent.texture()->base()->isOpaque());

    // writeRows is not called on this upload, so it is taking the image that completes it.
    TextureUpload opaque(renderer, rows(2, 3, 255), 1.0);
    EXPECT_TRUE(opaque.texture()->base()->isOpaque());
    // The pixels go back to whoever frees them, and nothing more is written.
    const DecodedImage pixels = opaque.takeImage();
    EXPECT_EQ(pixels.byteCount(), 2u * 3u * 4u);
    EXPECT_TRUE(opaque.isComplete());
}

} // namespace
} // namespace platform
