#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace platform {

// RGBA8 pixels, rows top to bottom, straight as decoded until premultiply(). The decoder's
// own buffer is kept rather than copied: pages are up to 64 MB and several decode at once.
struct DecodedImage {
    struct FreePixels {
        void operator()(std::uint8_t* pixels) const;
    };

    int width = 0;
    int height = 0;
    std::unique_ptr<std::uint8_t, FreePixels> pixels;
    bool premultiplied = false;
    // Known once premultiplied: no pixel has alpha below 255.
    bool opaque = false;

    const std::uint8_t* rgba() const { return pixels.get(); }
    std::size_t byteCount() const {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }

    // Largest side we accept; anything bigger is treated as a damaged file
    // rather than risking a huge allocation or a texture the GPU refuses.
    static constexpr int MAX_SIDE = 8192;

    // Multiplies the colours by alpha in place, as the GPU takes them, and notes whether
    // every pixel is opaque, in one pass; the loading workers do it, so that the main
    // thread only hands the pixels over. Does nothing the second time.
    void premultiply();

    // Decodes PNG (or any format the decoder knows). Safe to call from any thread.
    static std::optional<DecodedImage> decode(std::span<const std::uint8_t> bytes,
                                              std::string& error);
};

} // namespace platform
