#pragma once

#include "platform/display/Geometry.hpp"
#include "platform/display/Texture.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class DisplayObject;
class RenderTexture;

// How the design stage maps onto the window: window pixel = design unit * scale +
// offset. The runtime computes it (cover, centred) and hands it over on every resize.
struct StageViewport {
    int windowWidth = 800; // drawable size in pixels
    int windowHeight = 500;
    double scale = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
};

// Draws display trees. The GL renderer works on the GL context current when it is
// made and used; the null renderer draws nothing and makes GPU-less textures.
class Renderer {
public:
    virtual ~Renderer() = default;

    // A texture from `width` x `height` RGBA bytes, rows top first. Pass straight
    // (non-premultiplied) alpha unless `premultiplied` says otherwise. `scale` is the
    // pixels per design unit of the picture (2 for the double-resolution sets). Without
    // pixels the texture's contents are undefined until writeTextureRows fills them.
    virtual std::shared_ptr<Texture> createTexture(int width, int height,
                                                   const std::uint8_t* rgbaPixels,
                                                   double scale = 1.0,
                                                   bool premultiplied = false) = 0;
    // Premultiplied RGBA rows, top first and the texture's full width, into rows
    // `firstRow` to `firstRow + rowCount` of a texture made by createTexture: so a large
    // picture can go to the GPU a few rows per frame.
    virtual void writeTextureRows(TextureBase& texture, int firstRow, int rowCount,
                                  const std::uint8_t* premultipliedRgba) = 0;
    // A texture that display objects can be drawn into; `width` and `height` in
    // design units, its pixels `scale` times as many.
    virtual std::shared_ptr<RenderTexture> createRenderTexture(double width, double height,
                                                               double scale = 1.0) = 0;

    virtual void setViewport(const StageViewport& viewport) = 0;
    virtual const StageViewport& viewport() const = 0;
    // The colour the frame starts from, 24-bit RGB.
    virtual void setClearColor(std::uint32_t rgb) = 0;

    // One frame: clears, then draws `root` (the stage) with its transformation.
    virtual void renderFrame(DisplayObject& root) = 0;
    // Draws `object` into `target` without clearing; `matrix` replaces the object's own
    // transformation when given. Runs at once, outside the frame.
    virtual void drawToTexture(RenderTexture& target, DisplayObject& object, const Matrix* matrix,
                               double alpha) = 0;
    virtual void clearTexture(RenderTexture& target, std::uint32_t rgb, double alpha) = 0;
    // A render texture on the window's pixels as the viewport lies now, for drawAsFrame;
    // an image of it placed on its stageArea() shows it texel for pixel.
    virtual std::shared_ptr<RenderTexture> createWindowTexture() = 0;
    // Draws into a window texture what a frame would draw of `objects` alone, pixel for
    // pixel: the clear colour, then each object in turn as it stands in its tree (what
    // its ancestors add included). Runs at once, between frames: it may use the window,
    // which the next frame draws over.
    virtual void drawAsFrame(RenderTexture& target, const std::vector<DisplayObject*>& objects) = 0;

    // Issues the next of the first draws that make a GPU driver build its shaders for the
    // states the screens draw in, offscreen, so that no screen's first frame waits for
    // that; false once none are left (at once for renderers that need none).
    virtual bool warmUpNext() { return false; }
    // Whether the states of the warm-up's first frame (the splash's) have been drawn, so a
    // first frame builds no shader; true for renderers that need no warm-up.
    virtual bool warmedForFirstFrame() const { return true; }

    // GPU draw calls issued by the last renderFrame.
    virtual int drawCallsLastFrame() const = 0;
    // Quads emitted by the last renderFrame.
    virtual int quadsLastFrame() const = 0;
    // Pixels the last renderFrame's quads filled, as a multiple of the window's pixels.
    virtual double overdrawLastFrame() const = 0;
};

} // namespace platform
