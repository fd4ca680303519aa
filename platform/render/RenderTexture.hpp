#pragma once

#include "platform/display/Texture.hpp"
#include "platform/render/Renderer.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

class DisplayObject;

// A texture that display objects are drawn into (a snapshot of a scene, for one). It
// starts transparent. It must not outlive the renderer that made it.
class RenderTexture : public Texture {
public:
    RenderTexture(Renderer* renderer, std::shared_ptr<TextureBase> base, double scale);
    // A texture on the window's own pixels under `viewport` (Renderer::createWindowTexture):
    // its rows lie bottom first like the window's, so drawing into it rasterises exactly
    // as a frame does.
    RenderTexture(Renderer* renderer, std::shared_ptr<TextureBase> base,
                  const StageViewport& viewport);

    // The viewport of a window texture; none for the others.
    const std::optional<StageViewport>& windowViewport() const { return windowViewport_; }
    // Where a window texture lies on the stage, in stage units: an image of it placed there
    // shows it texel for pixel. Empty for the others.
    Rectangle stageArea() const;

    // Draws `object` into the texture on top of what it holds. Without `matrix` the
    // object's own transformation places it.
    void draw(DisplayObject& object, const Matrix* matrix = nullptr, double alpha = 1.0);
    void clear(std::uint32_t rgb = 0, double alpha = 0.0);

private:
    Renderer* renderer_;
    std::optional<StageViewport> windowViewport_;
};

} // namespace platform
