/*
 * Decodes image files into RGBA pixels with stb_image and can then multiply their colours by
 * alpha. decode() checks the size in the header before the pixels are decoded, and the image takes
 * ownership of the decoder's buffer, which premultiply() later changes in place.
 */
#include "platform/assets/DecodedImage.hpp"

#include <stb/stb_image.h>

#include <climits>

namespace platform {

void DecodedImage::FreePixels::operator()(std::uint8_t* pixels) const {
    stbi_image_free(pixels);
}

void DecodedImage::premultiply() {
    if (premultiplied) {
        return;
    }
    premultiplied = true;
    std::uint8_t* p = pixels.get();
    const std::size_t bytes = p != nullptr ? byteCount() : 0;
    // An image without pixels is not reported as opaque.
    bool allOpaque = bytes > 0;
    for (std::size_t i = 0; i < bytes; i += 4) {
        const unsigned a = p[i + 3];
        if (a == 255) {
            continue;
        }
        allOpaque = false;
        for (std::size_t k = 0; k < 3; ++k) {
            // Adding 127 rounds to the nearest value: colour 100 with alpha 129 gives (12900 +
            // 127) / 255 = 51, where plain division would give 50.
            p[i + k] = static_cast<std::uint8_t>((p[i + k] * a + 127) / 255);
        }
    }
    opaque = allOpaque;
}

std::optional<DecodedImage> DecodedImage::decode(std::span<const std::uint8_t> bytes,
                                                 std::string& error) {
    if (bytes.empty()) {
        error = "empty image file";
        return std::nullopt;
    }
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "image file too large";
        return std::nullopt;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) == 0) {
        error = std::string("not a readable image: ") + stbi_failure_reason();
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        error = "image size out of range: " + std::to_string(width) + "x" + std::to_string(height);
        return std::nullopt;
    }
    DecodedImage image;
    // The last argument asks for four bytes a pixel whatever the file holds, which byteCount()
    // relies on; channels still receives the file's own count.
    image.pixels.reset(stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4));
    if (!image.pixels) {
        error = std::string("image decoding failed: ") + stbi_failure_reason();
        return std::nullopt;
    }
    image.width = width;
    image.height = height;
    return image;
}

} // namespace platform
