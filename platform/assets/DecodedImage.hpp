#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Straight (not premultiplied) RGBA8 pixels, rows top to bottom.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Largest side we accept; anything bigger is treated as a damaged file
    // rather than risking a huge allocation or a texture the GPU refuses.
    static constexpr int MAX_SIDE = 8192;

    // Decodes PNG (or any format the decoder knows). Safe to call from any thread.
    static std::optional<DecodedImage> decode(std::span<const std::uint8_t> bytes,
                                              std::string& error);
};

} // namespace platform
