#pragma once

#include "platform/display/Texture.hpp"

#include <cstdint>
#include <memory>

namespace platform {

class DisplayObject;
class Renderer;

// A texture that display objects are drawn into (a snapshot of a scene, for one). It
// starts transparent. It must not outlive the renderer that made it.
class RenderTexture : public Texture {
public:
    RenderTexture(Renderer* renderer, std::shared_ptr<TextureBase> base, double scale);

    // Draws `object` into the texture on top of what it holds. Without `matrix` the
    // object's own transformation places it.
    void draw(DisplayObject& object, const Matrix* matrix = nullptr, double alpha = 1.0);
    void clear(std::uint32_t rgb = 0, double alpha = 0.0);

private:
    Renderer* renderer_;
};

} // namespace platform
