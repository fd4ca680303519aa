#include "platform/assets/DecodedImage.hpp"

#include <stb/stb_image.h>

#include <climits>
#include <cstring>
#include <memory>

namespace platform {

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
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4),
        &stbi_image_free);
    if (!pixels) {
        error = std::string("image decoding failed: ") + stbi_failure_reason();
        return std::nullopt;
    }
    DecodedImage image;
    image.width = width;
    image.height = height;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    image.rgba.resize(size);
    std::memcpy(image.rgba.data(), pixels.get(), size);
    return image;
}

} // namespace platform
