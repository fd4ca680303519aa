/*
 * Sizes a render texture from its pixels and scale, and passes drawing and clearing on to its
 * renderer.
 */
#include "platform/render/RenderTexture.hpp"

#include "platform/render/Renderer.hpp"

namespace platform {

namespace {
Rectangle wholeOf(const std::shared_ptr<TextureBase>& base, double scale) {
    // Guards only the division here; the constructors still pass Texture the scale they were
    // given.
    if (scale <= 0.0) {
        scale = 1.0;
    }
    return {0.0, 0.0, base ? base->width() / scale : 0.0, base ? base->height() / scale : 0.0};
}
} // namespace

RenderTexture::RenderTexture(Renderer* renderer, std::shared_ptr<TextureBase> base, double scale)
    : Texture(base, scale, wholeOf(base, scale), std::nullopt), renderer_(renderer) {}

RenderTexture::RenderTexture(Renderer* renderer, std::shared_ptr<TextureBase> base,
                             const StageViewport& viewport)
    : Texture(base, viewport.scale, wholeOf(base, viewport.scale), std::nullopt),
      renderer_(renderer), windowViewport_(viewport) {
    // Window textures alone store their rows bottom first, as the window does.
    sampleRowsBottomFirst();
    // It replaces every pixel it covers, whatever its alpha says.
    setOpaque(true);
}

Rectangle RenderTexture::stageArea() const {
    if (!windowViewport_) {
        return {};
    }
    const double s = scale();
    // Solves pixel = unit * scale + offset for pixel 0: an offset of -100 at scale 2 puts the left
    // edge at unit 50.
    return {-windowViewport_->offsetX / s, -windowViewport_->offsetY / s, width(), height()};
}

void RenderTexture::draw(DisplayObject& object, const Matrix* matrix, double alpha) {
    // Without a renderer the call does nothing.
    if (renderer_ != nullptr) {
        renderer_->drawToTexture(*this, object, matrix, alpha);
    }
}

void RenderTexture::clear(std::uint32_t rgb, double alpha) {
    if (renderer_ != nullptr) {
        renderer_->clearTexture(*this, rgb, alpha);
    }
}

} // namespace platform
