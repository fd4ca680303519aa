#pragma once

#include "platform/display/BlendMode.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/render/PixelGrid.hpp"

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
    // Narrowed by hideCovered to what later quads leave visible: the quads' pixels outside
    // it are hidden anyway, so only `maskScissor` (the masks' own) must cut them.
    bool scissorNarrowed = false;
    std::optional<Rectangle> maskScissor;
    int stencilLevel = 0; // draws pass only where the stencil holds this level
    int firstQuad = 0;
    int quadCount = 0;
    // Drawn without blending only because every quad so far is opaque; `opaqueArea` is
    // what they cover, in target units squared.
    bool opaqueRun = false;
    double opaqueArea = 0.0;
    bool hasPlain = false;    // quads of no texture
    bool hasTextured = false; // quads of the texture
    bool brightened = false;  // quads with a brightness added
    bool tinted = false;      // quads whose multiply colour is not opaque white
    // The colour is the texel (white for plain quads) times the multiply colour alone.
    bool multiplyOnly() const { return !brightened && !(hasPlain && hasTextured); }
    // The colour is the texel as it is.
    bool copiesTexels() const { return multiplyOnly() && !tinted && !hasPlain; }
};

// What the painter may leave out. Both off is the plain path: every quad blended as its
// mode says and every quad emitted, wherever it lies.
struct PainterOptions {
    // Opaque quads in normal blend (opaque texture or plain colour at alpha 1) are drawn
    // without blending; same pixels, less work for the GPU.
    bool opaqueWithoutBlending = true;
    // Quads wholly outside the target bounds given to begin() are not emitted.
    bool cullOutsideTarget = true;
    // Draws that only multiply (see PaintCommand::multiplyOnly), or only copy texels, use
    // shaders that do nothing else; software rasterisers fill with them in about half the
    // time.
    bool multiplyOnlyShader = true;
    // What later quads hide is left out (see Painter::hideCovered); same pixels, less fill.
    bool hideCovered = true;
    // A draw joins an earlier one of the same setting when nothing drawn between them
    // meets its quads (see Painter::joinDraws); same pixels, fewer draw calls.
    bool joinDraws = true;

    // Nothing left out: the plain path, for comparison.
    static PainterOptions plain() { return {false, false, false, false, false}; }
};

// Walks a display tree once and turns it into one vertex stream plus a short list of
// commands. A new draw command starts only when texture, blend mode or mask changes, or
// where a large opaque run starts or ends. It knows nothing of GL, so batching is
// testable without a GPU.
class Painter {
public:
    Painter();

    void setOptions(const PainterOptions& options) { options_ = options; }
    const PainterOptions& options() const { return options_; }

    // Starts a pass; `base` maps the root's parent space onto the target, `targetBounds`
    // is the visible part of the target in the same units (nothing is culled without).
    void begin(const Matrix& base = {}, std::optional<Rectangle> targetBounds = std::nullopt);
    // Draws `root` with its alpha, blend mode, filter and mask, placed by its own
    // transformation or by `matrix` when given; `alpha` multiplies its own.
    void drawObject(DisplayObject& root, const Matrix* matrix = nullptr, double alpha = 1.0);
    // Draws `object` as a frame of its whole tree draws it: what its ancestors add
    // (transformation, alpha, blend mode, filter, mask) comes first. Nothing when an
    // ancestor or the object itself shows nothing; a hold in a picture does not count.
    void drawInPlace(DisplayObject& object);

    // Enters `object`: combines its transformation, alpha, blend mode, filter and mask
    // with the current state. Every push is matched by a pop.
    void pushState(const DisplayObject& object);
    void pushState(const DisplayObject& object, const Matrix& matrix, double alphaFactor);
    void popState();

    // A quad of the current object, an axis-aligned rectangle in its local space, with
    // texture coordinates (0..1 of `texture`; ignored for null) and a tint colour.
    // `opaqueTexture`: the sampled part of the texture has no transparent pixel;
    // `opaquePart`: a part of the texture (0..1 of it) that has none, filtering included.
    void drawQuad(double x0, double y0, double x1, double y1, double u0, double v0, double u1,
                  double v1, TextureBase* texture, std::uint32_t rgb, double alpha = 1.0,
                  bool opaqueTexture = false, const Rectangle* opaquePart = nullptr);

    // Ends a pass with hideCovered on: where later quads replace every pixel they cover
    // (opaque or unblended, wholly or in their opaque part, outside stencil masks; turned
    // ones in strips of columns), earlier draws are held by a scissor to the box of what
    // stays visible of them, and quads left with nothing visible are dropped. Around one
    // large cover, a quad that may be cut (see cuttablePixels) becomes the bands that still
    // show, and a draw that saves enough is drawn once per band, each held to its band. The
    // last quad to replace a pixel, and all after it, are drawn there as before, so every
    // pixel comes out the same. Blended draws whose quads are opaque over a large box are
    // drawn unblended there. `grid` places units on pixels.
    void hideCovered(const PixelGrid& grid);
    // Ends a pass with joinDraws on, after hideCovered: a draw moves back into an earlier
    // one of the same texture, blend mode, scissor, stencil level and shader when none of
    // its pixels meets a pixel of the draws between, so each pixel still sees its quads
    // in the same order. Masks' stencil writes are not passed.
    void joinDraws(const PixelGrid& grid);

    const Matrix& currentMatrix() const { return states_.back().matrix; }
    double currentAlpha() const { return states_.back().alpha; }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<PaintCommand>& commands() const { return commands_; }
    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }
    int drawCommandCount() const;
    // Area the emitted quads cover inside the target bounds (and their scissors), in
    // target units squared: the fill of the pass before any depth or stencil test.
    double filledArea() const { return filledArea_; }
    // Quads left out for lying wholly outside the target bounds.
    int culledQuads() const { return culledQuads_; }
    // Quads dropped by hideCovered for being hidden by later ones.
    int hiddenQuads() const { return hiddenQuads_; }
    // The first quad is opaque, unmasked and covers the whole target bounds: clearing the
    // target before drawing changes nothing. Only with opaqueWithoutBlending.
    bool firstQuadCoversTarget() const { return firstQuadCoversTarget_; }

    // Opaque runs smaller than this many units squared join blended neighbours instead
    // of costing a draw call of their own.
    static constexpr double OPAQUE_RUN_MIN_AREA = 64.0 * 64.0;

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
    // Where a quad lies and what it fills, in target units.
    struct QuadExtent {
        float left = 0, top = 0, right = 0, bottom = 0; // its vertices' box
        double filled = 0.0;                            // its share of filledArea()
        Rectangle clip;                                 // the box inside bounds and scissor
        // An opaque part, as fractions across (s) and down (t) of the quad; none when
        // partS1 <= partS0.
        float partS0 = 0, partS1 = 0, partT0 = 0, partT1 = 0;
    };
    // A part of a quad that replaces whatever lies below it.
    struct Cover {
        int quad = 0;
        float x[4] = {}; // corners in drawing order, as the vertices hold them
        float y[4] = {};
        std::optional<Rectangle> scissor;
    };
    void pushMask(State& state, const DisplayObject& object);
    void recordPartCover(const std::optional<Rectangle>& scissor, const double px[4],
                         const double py[4], double u0, double v0, double u1, double v1,
                         const Rectangle& opaquePart);
    void addCover(const double x[4], const double y[4], const std::optional<Rectangle>& scissor);
    // The covers on the grid's pixels, with the quad that each hides what comes before.
    std::vector<std::pair<int, PixelBox>> pixelCovers(const PixelGrid& grid) const;
    // Leaves out the dropped quads and puts each cut quad's bands in its place, one quad
    // each (see cuttablePixels).
    void rebuildQuads(const std::vector<bool>& dropped,
                      const std::vector<std::pair<int, std::vector<PixelBox>>>& cuts,
                      const PixelGrid& grid);
    // The pixels of quad q where it may be drawn as quads over parts of them with the same
    // pixels coming out: an upright quad on whole pixels, of one colour or copying its
    // texture texel for texel. None for any other.
    std::optional<PixelBox> cuttablePixels(int q, const PixelGrid& grid) const;
    const TextureBase* textureOfQuad(int q) const;
    // Splits blended draws whose quads are all opaque over a large box into an unblended
    // draw held to that box and a blended one for the rest.
    void drawOpaquePartsUnblended(const PixelGrid& grid);
    // The pixels of quad `q` outside its opaque part, as boxes (none for a quad without).
    std::vector<PixelBox> seeThroughBoxes(int q, const PixelGrid& grid) const;
    int appendRawQuad(const Point corners[4]);
    void addToCommands(TextureBase* texture, BlendMode mode, bool opaque, double area,
                       bool brightened, bool tinted);

    std::vector<State> states_;
    std::vector<Vertex> vertices_;
    std::vector<PaintCommand> commands_;
    PainterOptions options_;
    std::optional<Rectangle> targetBounds_;
    double filledArea_ = 0.0;
    int culledQuads_ = 0;
    int hiddenQuads_ = 0;
    bool firstQuadCoversTarget_ = false;
    std::vector<QuadExtent> extents_; // one per quad, kept with hideCovered on
    std::vector<Cover> covers_;       // in quad order
};

} // namespace platform
