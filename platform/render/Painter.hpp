#pragma once

#include "platform/display/BlendMode.hpp"
#include "platform/display/Geometry.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class DisplayObject;
class TextureBase;

// One corner of a quad as the GPU reads it. Colours are RGBA bytes, premultiplied:
// the picture is multiplied by `multiply`, then `added` (times the resulting alpha)
// is added; the alpha byte of `added` is 255 for textured quads and 0 for plain ones,
// so plain quads join the batch of whatever texture is bound. Both colours are the same
// on the four corners of a quad: the GPU reads them flat, without interpolation.
struct Vertex {
    float x, y;
    float u, v;
    std::uint32_t multiply;
    std::uint32_t added;
};

enum class PaintCommandKind {
    Draw,        // quads [firstQuad, firstQuad + quadCount) with texture and blend mode
    StencilPush, // draws quad firstQuad into the stencil, raising the level inside it
    StencilPop,  // draws quad firstQuad into the stencil, lowering the level again
};

struct PaintCommand {
    PaintCommandKind kind = PaintCommandKind::Draw;
    TextureBase* texture = nullptr;
    BlendMode blendMode = BlendMode::Normal;
    std::optional<Rectangle> scissor; // in target units, before the viewport transform
    int stencilLevel = 0;             // draws pass only where the stencil holds this level
    int firstQuad = 0;
    int quadCount = 0;
};

// Walks a display tree once and turns it into one vertex stream plus a short list of
// commands. A new draw command starts only when texture, blend mode or mask changes.
// It knows nothing of GL, so batching is testable without a GPU.
class Painter {
public:
    Painter();

    // Starts a pass; `base` maps the root's parent space onto the target.
    void begin(const Matrix& base = {});
    // Draws `root` with its alpha, blend mode, filter and mask, placed by its own
    // transformation or by `matrix` when given; `alpha` multiplies its own.
    void drawObject(DisplayObject& root, const Matrix* matrix = nullptr, double alpha = 1.0);

    // Enters `object`: combines its transformation, alpha, blend mode, filter and mask
    // with the current state. Every push is matched by a pop.
    void pushState(const DisplayObject& object);
    void pushState(const DisplayObject& object, const Matrix& matrix, double alphaFactor);
    void popState();

    // A quad of the current object, an axis-aligned rectangle in its local space, with
    // texture coordinates (0..1 of `texture`; ignored for null) and a tint colour.
    void drawQuad(double x0, double y0, double x1, double y1, double u0, double v0, double u1,
                  double v1, TextureBase* texture, std::uint32_t rgb, double alpha = 1.0);

    const Matrix& currentMatrix() const { return states_.back().matrix; }
    double currentAlpha() const { return states_.back().alpha; }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<PaintCommand>& commands() const { return commands_; }
    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }
    int drawCommandCount() const;

private:
    struct State {
        Matrix matrix;
        double alpha = 1.0;
        BlendMode blendMode = BlendMode::Normal;
        double brightness = 0.0;
        std::optional<Rectangle> scissor;
        int stencilLevel = 0;
        int stencilQuad = -1; // the quad this state pushed into the stencil, if any
    };
    void pushMask(State& state, const DisplayObject& object);
    int appendRawQuad(const Point corners[4]);

    std::vector<State> states_;
    std::vector<Vertex> vertices_;
    std::vector<PaintCommand> commands_;
};

} // namespace platform
