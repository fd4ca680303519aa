#pragma once

#include "platform/display/TextureBase.hpp"

#include <cstdint>

namespace platform {

// A GL texture, optionally with a framebuffer (and stencil) to draw into it. Freed with
// the GL context current, like every GL object here.
class GlTexture : public TextureBase {
public:
    GlTexture(int width, int height, std::uint32_t name);
    ~GlTexture() override;

    std::uint32_t handle() const override { return name_; }
    // Makes the framebuffer on first use; 0 when the driver refuses it.
    std::uint32_t framebuffer();
    // The filter last given to GL, so it is set only when it changes.
    TextureSmoothing appliedSmoothing = TextureSmoothing::Bilinear;

private:
    std::uint32_t name_;
    std::uint32_t framebuffer_ = 0;
    std::uint32_t stencil_ = 0;
};

} // namespace platform
