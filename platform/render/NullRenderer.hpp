/*
 * Fills the renderer interface where no graphics device exists: calls that would draw do nothing,
 * calls that make textures return real objects of the asked size, and the statistics read zero.
 * The viewport and a frame count are the only state it keeps.
 */
#pragma once

#include "platform/render/Renderer.hpp"

namespace platform {

// Draws nothing. Textures carry sizes only, so layouts, bounds and hit tests work in
// tests without a GPU.
class NullRenderer : public Renderer {
public:
    std::shared_ptr<Texture> createTexture(int width, int height, const std::uint8_t* rgbaPixels,
                                           double scale = 1.0, bool premultiplied = false) override;
    void writeTextureRows(TextureBase&, int, int, const std::uint8_t*) override {}
    std::shared_ptr<RenderTexture> createRenderTexture(double width, double height,
                                                       double scale = 1.0) override;
    // Kept because createWindowTexture takes its size from it, so it has to be set before that
    // call.
    void setViewport(const StageViewport& viewport) override { viewport_ = viewport; }
    const StageViewport& viewport() const override { return viewport_; }
    void setClearColor(std::uint32_t) override {}
    void renderFrame(DisplayObject&) override { ++frames_; }
    void drawToTexture(RenderTexture&, DisplayObject&, const Matrix*, double) override {}
    void clearTexture(RenderTexture&, std::uint32_t, double) override {}
    std::shared_ptr<RenderTexture> createWindowTexture() override;
    void drawAsFrame(RenderTexture&, const std::vector<DisplayObject*>&) override {}
    int drawCallsLastFrame() const override { return 0; }
    int quadsLastFrame() const override { return 0; }
    double overdrawLastFrame() const override { return 0.0; }

    // Frames "rendered" so far.
    int frames() const { return frames_; }

private:
    StageViewport viewport_;
    // Raised once per renderFrame; drawToTexture and drawAsFrame leave it alone.
    int frames_ = 0;
};

} // namespace platform
