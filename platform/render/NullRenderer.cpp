/*
 * Builds textures from a size, a scale and an opaque flag alone; the pixels are read once to find
 * that flag, and no graphics call is made.
 */
#include "platform/render/NullRenderer.hpp"

#include "platform/render/RenderTexture.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

std::shared_ptr<Texture> NullRenderer::createTexture(int width, int height,
                                                     const std::uint8_t* rgbaPixels, double scale,
                                                     bool) {
    // A negative side would turn into a huge byte count once cast to size_t below.
    width = std::max(width, 0);
    height = std::max(height, 0);
    auto base = std::make_shared<TextureBase>(width, height);
    base->setOpaque(
        TextureBase::allOpaque(rgbaPixels, static_cast<std::size_t>(width) * height * 4));
    return Texture::fromBase(std::move(base), scale);
}

std::shared_ptr<RenderTexture> NullRenderer::createRenderTexture(double width, double height,
                                                                 double scale) {
    if (scale <= 0.0) {
        scale = 1.0;
    }
    // Rounded up to whole pixels, so 10.2 units at scale 2 give 21, and no side falls below 1.
    const int w = std::max(1, static_cast<int>(std::ceil(width * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(height * scale)));
    return std::make_shared<RenderTexture>(this, std::make_shared<TextureBase>(w, h), scale);
}

std::shared_ptr<RenderTexture> NullRenderer::createWindowTexture() {
    // Sized from the last setViewport; a window side of 0 still gives 1 pixel.
    const int w = std::max(1, viewport_.windowWidth);
    const int h = std::max(1, viewport_.windowHeight);
    return std::make_shared<RenderTexture>(this, std::make_shared<TextureBase>(w, h), viewport_);
}

} // namespace platform
