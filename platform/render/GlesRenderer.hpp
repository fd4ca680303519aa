#pragma once

#include "platform/render/Painter.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/ShaderPrebuild.hpp"
#include "platform/render/ShaderWarmUp.hpp"
#include "platform/render/WorkerGlContext.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The batching renderer on OpenGL ES 3. Make it, use it and drop it while the same GL
// context is current. One vertex stream per pass; a draw call only where the painter
// starts a new command (texture, blend mode, mask or target changes).
class GlesRenderer : public Renderer {
public:
    // With a worker context the warm-up's builds run on a worker thread first (see
    // ShaderPrebuild); without one, or where it fails, all on the caller's.
    explicit GlesRenderer(std::unique_ptr<WorkerGlContext> workerContext = nullptr);
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    // False when the shaders could not be built; nothing is drawn then.
    bool isValid() const { return program_ != 0; }

    std::shared_ptr<Texture> createTexture(int width, int height, const std::uint8_t* rgbaPixels,
                                           double scale = 1.0, bool premultiplied = false) override;
    void writeTextureRows(TextureBase& texture, int firstRow, int rowCount,
                          const std::uint8_t* premultipliedRgba) override;
    std::shared_ptr<RenderTexture> createRenderTexture(double width, double height,
                                                       double scale = 1.0) override;
    void setViewport(const StageViewport& viewport) override { viewport_ = viewport; }
    const StageViewport& viewport() const override { return viewport_; }
    void setClearColor(std::uint32_t rgb) override { clearColor_ = rgb & 0xFFFFFF; }
    void renderFrame(DisplayObject& root) override;
    void drawToTexture(RenderTexture& target, DisplayObject& object, const Matrix* matrix,
                       double alpha) override;
    void clearTexture(RenderTexture& target, std::uint32_t rgb, double alpha) override;
    bool warmUpNext() override;
    bool warmedForFirstFrame() const override { return !warmUp_ || warmUp_->firstFrameReady(); }
    std::shared_ptr<RenderTexture> createWindowTexture() override;
    void drawAsFrame(RenderTexture& target, const std::vector<DisplayObject*>& objects) override;
    int drawCallsLastFrame() const override { return drawCallsLastFrame_; }
    int quadsLastFrame() const override { return quadsLastFrame_; }
    double overdrawLastFrame() const override { return overdrawLastFrame_; }
    // What the painter may leave out; everything off draws the plain way, for comparison.
    void setPainterOptions(const PainterOptions& options) { painter_.setOptions(options); }

    // RGBA bytes of a render texture, rows top first, premultiplied.
    std::vector<std::uint8_t> readPixels(RenderTexture& target);

    // The painter of the last pass, for inspection.
    const Painter& painter() const { return painter_; }

private:
    struct Target {
        std::uint32_t framebuffer = 0;
        int pixelWidth = 0;
        int pixelHeight = 0;
        double scale = 1.0;   // pixels per unit
        double offsetX = 0.0; // pixels
        double offsetY = 0.0;
        bool flipped = false; // framebuffer objects keep row 0 at the top of the picture
    };
    void buildProgram();
    static std::uint32_t link(const char* vertexSource, const char* fragmentSource);
    int execute(const Painter& painter, const Target& target);
    // Waits until fewer than the most frames a swap chain would queue are still undrawn.
    void waitForFramesInFlight();
    static void applyBlend(BlendMode mode);
    void bindTexture(TextureBase* texture);
    void applyScissor(const std::optional<Rectangle>& scissor, const Target& target);
    static std::uint32_t makeTexture(int width, int height);
    // Binds `target` for drawing outside the frame; gives the binding to put back after.
    static std::uint32_t bindOutsideFrame(const Target& target);
    // One pass into the bound target, saved as the frame saves: what is hidden left out,
    // draws joined.
    void paintOutsideFrame(const Target& target, const std::function<void(Painter&)>& draw);
    void clearTo(std::uint32_t rgb, double alpha);
    void ensureIndices(int quads);
    Target windowTarget() const;
    Target textureTarget(RenderTexture& texture) const;
    static PixelGrid pixelGrid(const Target& target);
    // The target's pixels in its drawing units.
    static Rectangle unitBounds(const Target& target);

    StageViewport viewport_;
    std::uint32_t clearColor_ = 0;
    std::uint32_t program_ = 0;
    int projectionLocation_ = -1;
    std::uint32_t multiplyProgram_ = 0; // 0 when it could not be built: all draw with the other
    int multiplyProjectionLocation_ = -1;
    std::uint32_t copyProgram_ = 0; // built with the multiply program, or neither is used
    int copyProjectionLocation_ = -1;
    std::uint32_t vertexArray_ = 0;
    std::uint32_t vertexBuffer_ = 0;
    std::uint32_t indexBuffer_ = 0;
    int indexCapacityQuads_ = 0;
    std::uint32_t whiteTexture_ = 0;
    Painter painter_;
    int drawCallsLastFrame_ = 0;
    int quadsLastFrame_ = 0;
    double overdrawLastFrame_ = 0.0;
    std::unique_ptr<ShaderWarmUp> warmUp_;
    std::unique_ptr<ShaderPrebuild> prebuild_;
    // Fences after the frames handed to the driver and not yet seen drawn, oldest first.
    std::deque<void*> framesInFlight_;
};

} // namespace platform
