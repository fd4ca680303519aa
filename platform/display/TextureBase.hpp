#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

enum class TextureSmoothing { None, Bilinear };

// One picture in GPU memory, in pixels. The null renderer makes these without a GPU
// name, so sizes and layouts work in tests. Renderers subclass it to free their side.
class TextureBase {
public:
    TextureBase(int width, int height) : width_(width), height_(height) {}
    TextureBase(const TextureBase&) = delete;
    TextureBase& operator=(const TextureBase&) = delete;
    virtual ~TextureBase() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    // The GL texture name, 0 when there is none.
    virtual std::uint32_t handle() const { return 0; }
    TextureSmoothing smoothing() const { return smoothing_; }
    void setSmoothing(TextureSmoothing value) { smoothing_ = value; }
    // Every pixel fully covering: quads of it need no blending.
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool value) { opaque_ = value; }
    // Whether RGBA bytes hold no alpha below 255; false for no pixels.
    static bool allOpaque(const std::uint8_t* rgba, std::size_t bytes) {
        if (rgba == nullptr || bytes == 0) {
            return false;
        }
        for (std::size_t i = 3; i < bytes; i += 4) {
            if (rgba[i] != 255) {
                return false;
            }
        }
        return true;
    }

private:
    int width_;
    int height_;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
    bool opaque_ = false;
};

} // namespace platform
