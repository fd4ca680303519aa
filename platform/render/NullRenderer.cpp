#include "platform/render/NullRenderer.hpp"

#include "platform/render/RenderTexture.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

std::shared_ptr<Texture> NullRenderer::createTexture(int width, int height, const std::uint8_t*,
                                                     double scale, bool) {
    return Texture::fromBase(std::make_shared<TextureBase>(std::max(width, 0), std::max(height, 0)),
                             scale);
}

std::shared_ptr<RenderTexture> NullRenderer::createRenderTexture(double width, double height,
                                                                 double scale) {
    if (scale <= 0.0) {
        scale = 1.0;
    }
    const int w = std::max(1, static_cast<int>(std::ceil(width * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(height * scale)));
    return std::make_shared<RenderTexture>(this, std::make_shared<TextureBase>(w, h), scale);
}

} // namespace platform
