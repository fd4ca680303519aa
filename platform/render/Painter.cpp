/*
 * Turns a display tree into one list of quads and the commands that draw them, then rewrites both
 * so that a pass fills fewer pixels in fewer draws. Objects push their matrix, alpha, blend mode
 * and masks on a stack of states; drawQuad reads the top one and records vertices, extents and
 * covers under the same quad index. hideCovered and joinDraws work on the finished lists, and
 * hideCovered has to come first, because joinDraws reorders the quads and then clears the extents
 * and covers it needs. begin resets everything for the next pass.
 */
#include "platform/render/Painter.hpp"

#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextureBase.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace platform {

namespace {

// Takes each channel as 0 to 1 and rounds to the nearest of 255 steps, so 0.5 gives 128 and an
// alpha of 0.999 already gives the full 255. The opaque tests in drawQuad look at this rounded
// byte, not at the alpha itself.
std::uint32_t packColor(double r, double g, double b, double a) {
    auto byte = [](double v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    // Little-endian RGBA in memory.
    return byte(r) | (byte(g) << 8) | (byte(b) << 16) | (byte(a) << 24);
}

// The tolerance is absolute, in target units. It absorbs what a matrix product leaves behind, such
// as a quarter turn whose cosine comes out as a tiny number rather than 0.
bool nearlyEqual(double a, double b) {
    return std::abs(a - b) < 1e-6;
}

} // namespace

// Gives the stack its root state from the start: pushState and drawQuad read states_.back()
// without asking whether there is one.
Painter::Painter() {
    begin();
}

// Without target bounds nothing is culled and no quad can count as covering the target. `base`
// becomes the root state's matrix, below every matrix pushed later.
void Painter::begin(const Matrix& base, std::optional<Rectangle> targetBounds) {
    targetBounds_ = targetBounds;
    filledArea_ = 0.0;
    culledQuads_ = 0;
    hiddenQuads_ = 0;
    firstQuadCoversTarget_ = false;
    extents_.clear();
    covers_.clear();
    states_.clear();
    State root;
    root.matrix = base;
    states_.push_back(root);
    vertices_.clear();
    commands_.clear();
}

// A given matrix replaces the object's own, while `alpha` multiplies it: an object at 0.5 drawn
// with 0.5 shows at 0.25. The object's parents play no part here; drawInPlace is the call that
// takes them in.
void Painter::drawObject(DisplayObject& root, const Matrix* matrix, double alpha) {
    if (!root.hasVisibleArea()) {
        return;
    }
    pushState(root, matrix != nullptr ? *matrix : root.transformationMatrix(), alpha);
    root.render(*this);
    popState();
}

// Draws one object as it stands in its tree, without its siblings, by pushing the states of all
// its ancestors first. Their masks, alpha and filters therefore apply to it as well.
void Painter::drawInPlace(DisplayObject& object) {
    std::vector<const DisplayObject*> ancestors;
    for (const DisplayObject* a = object.parent(); a != nullptr; a = a->parent()) {
        if (!a->hasVisibleArea()) {
            // One ancestor without visible area hides the object. Nothing has been pushed yet, so
            // returning here leaves the stack balanced.
            return;
        }
        ancestors.push_back(a);
    }
    if (!object.hasVisibleArea()) {
        return;
    }
    // Collected from the inside out, pushed from the outside in, because each state is built on
    // the one below it.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        pushState(**it);
    }
    pushState(object);
    object.render(*this);
    // One pop more than there are ancestors, for the object's own state. The pops also close the
    // stencil masks that the pushes opened.
    for (std::size_t i = 0; i <= ancestors.size(); ++i) {
        popState();
    }
}

void Painter::pushState(const DisplayObject& object) {
    pushState(object, object.transformationMatrix(), 1.0);
}

// Builds the new state from the parent's. The object's matrix applies before the parent's, alphas
// multiply, brightness adds up and is clamped (0.7 and 0.6 give 1), and a blend mode of Auto takes
// over the parent's. The scissor and the stencil level carry on unless the object has a mask of
// its own.
void Painter::pushState(const DisplayObject& object, const Matrix& matrix, double alphaFactor) {
    const State& parent = states_.back();
    State state;
    state.matrix = matrix.concatenated(parent.matrix);
    state.alpha = parent.alpha * object.alpha() * alphaFactor;
    state.blendMode = object.blendMode() == BlendMode::Auto ? parent.blendMode : object.blendMode();
    state.brightness = parent.brightness;
    if (const auto& filter = object.filter()) {
        state.brightness = std::clamp(state.brightness + filter->brightness(), -1.0, 1.0);
    }
    state.scissor = parent.scissor;
    state.stencilLevel = parent.stencilLevel;
    if (object.mask()) {
        pushMask(state, object);
    }
    // Pushed last, since `parent` refers to an element of states_ and growing the stack could move
    // it.
    states_.push_back(state);
}

// The mask's bounds are placed in the object's own space, so the mask moves with the object. An
// upright one only tightens the scissor and costs no quad; the others write their quad to the
// stencil through a command of their own, which also ends the draw being built.
void Painter::pushMask(State& state, const DisplayObject& object) {
    const DisplayObject& mask = *object.mask();
    const Rectangle local = mask.getBounds(&mask);
    const Matrix toTarget = mask.transformationMatrix().concatenated(state.matrix);
    Point corners[4] = {toTarget.transformPoint(local.x, local.y),
                        toTarget.transformPoint(local.right(), local.y),
                        toTarget.transformPoint(local.right(), local.bottom()),
                        toTarget.transformPoint(local.x, local.bottom())};
    // Two cases pass: side 0-1 lies level, as when unturned or turned by 180 degrees, or it stands
    // upright, as after a quarter turn. Both give a rectangle that a scissor can hold.
    const bool axisAligned =
        (nearlyEqual(corners[0].y, corners[1].y) && nearlyEqual(corners[1].x, corners[2].x) &&
         nearlyEqual(corners[2].y, corners[3].y) && nearlyEqual(corners[3].x, corners[0].x)) ||
        (nearlyEqual(corners[0].x, corners[1].x) && nearlyEqual(corners[1].y, corners[2].y) &&
         nearlyEqual(corners[2].x, corners[3].x) && nearlyEqual(corners[3].y, corners[0].y));
    if (axisAligned && state.stencilLevel == 0) {
        Rectangle r = transformRectangle(toTarget, local);
        // Nested masks keep what all of them show: 0 to 100 inside 50 to 150 leaves 50 to 100.
        state.scissor = state.scissor ? state.scissor->intersection(r) : r;
        return;
    }
    // Rotated masks, and masks inside stencil masks, go through the stencil.
    state.stencilQuad = appendRawQuad(corners);
    PaintCommand command;
    command.kind = PaintCommandKind::StencilPush;
    command.scissor = state.scissor;
    // The push carries the level before it is raised and popState's command the level after. For
    // an outermost mask that is 0 at the push and 1 at the pop, with the contents drawn at 1 in
    // between.
    command.stencilLevel = state.stencilLevel;
    command.firstQuad = state.stencilQuad;
    command.quadCount = 1;
    commands_.push_back(command);
    ++state.stencilLevel;
}

// The root state stays whatever the number of pops. A state that opened a stencil mask closes it
// here with the very quad it pushed, so two commands point at one quad; whatever moves or
// renumbers quads must keep both right.
void Painter::popState() {
    if (states_.size() <= 1) {
        return;
    }
    const State state = states_.back();
    states_.pop_back();
    if (state.stencilQuad >= 0) {
        PaintCommand command;
        command.kind = PaintCommandKind::StencilPop;
        command.scissor = states_.back().scissor;
        command.stencilLevel = state.stencilLevel;
        command.firstQuad = state.stencilQuad;
        command.quadCount = 1;
        commands_.push_back(command);
    }
}

// Appends a quad whose corners are already in target space, white and without a texture, and gives
// back its index.
int Painter::appendRawQuad(const Point corners[4]) {
    const int index = quadCount();
    // An empty extent keeps extents_ in step with the quads. hideCovered looks extents up by quad
    // index and does nothing when the two counts differ.
    if (options_.hideCovered) {
        extents_.emplace_back();
    }
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back({static_cast<float>(corners[i].x), static_cast<float>(corners[i].y),
                             0.0f, 0.0f, 0xFFFFFFFFu, 0u});
    }
    return index;
}

// Puts one quad through the top state: corners to target space, culling, fill estimate, colours,
// cover, command, and the vertices last. Until those are appended quadCount() is still the index
// of this quad, and addCover and addToCommands rely on that.
void Painter::drawQuad(double x0, double y0, double x1, double y1, double u0, double v0, double u1,
                       double v1, TextureBase* texture, std::uint32_t rgb, double alpha,
                       bool opaqueTexture, const Rectangle* opaquePart) {
    const State& state = states_.back();
    const double a = state.alpha * alpha;
    if (a <= 0.0) {
        return;
    }
    const Matrix& m = state.matrix;
    // Each product serves two corners. The corners run round the quad, from (x0, y0) to (x1, y0),
    // (x1, y1) and (x0, y1); covers, cuts and see-through bands all index them in this order.
    const double ax = m.a * x0, bx = m.b * x0, ax1 = m.a * x1, bx1 = m.b * x1;
    const double cy = m.c * y0, dy = m.d * y0, cy1 = m.c * y1, dy1 = m.d * y1;
    const double px[4] = {ax + cy + m.tx, ax1 + cy + m.tx, ax1 + cy1 + m.tx, ax + cy1 + m.tx};
    const double py[4] = {bx + dy + m.ty, bx1 + dy + m.ty, bx1 + dy1 + m.ty, bx + dy1 + m.ty};
    const auto [minX, maxX] = std::minmax({px[0], px[1], px[2], px[3]});
    const auto [minY, maxY] = std::minmax({py[0], py[1], py[2], py[3]});
    // Visible part of the quad's bounding box: the target bounds and the scissor.
    double left = minX, top = minY, right = maxX, bottom = maxY;
    auto clip = [&](const Rectangle& r) {
        left = std::max(left, r.x);
        top = std::max(top, r.y);
        right = std::min(right, r.right());
        bottom = std::min(bottom, r.bottom());
    };
    if (targetBounds_) {
        clip(*targetBounds_);
        // Tested before the scissor is applied, so only the target's bounds cull. A quad that
        // merely touches an edge has right equal to left and counts as outside, as does one
        // without width or height.
        if (options_.cullOutsideTarget && (right <= left || bottom <= top)) {
            ++culledQuads_;
            return;
        }
    }
    if (state.scissor) {
        clip(*state.scissor);
    }
    // The quad's true area times the share of its bounding box that is visible. A 100 by 100 quad
    // half off the target gives 10000 * 0.5 = 5000. For an upright quad that is exact, for a
    // turned one an estimate.
    const double boxArea = (maxX - minX) * (maxY - minY);
    const double area = std::abs((x1 - x0) * (y1 - y0) * (m.a * m.d - m.b * m.c));
    double filled = 0.0;
    if (right > left && bottom > top && boxArea > 0.0) {
        filled = area * ((right - left) * (bottom - top) / boxArea);
        filledArea_ += filled;
    }

    double r = ((rgb >> 16) & 0xFF) / 255.0;
    double g = ((rgb >> 8) & 0xFF) / 255.0;
    double b = (rgb & 0xFF) / 255.0;
    double bright = state.brightness;
    // Darkening scales the tint, so -0.25 leaves three quarters of it, and nothing is added.
    // Brightening leaves the tint alone and goes into the added colour instead.
    if (bright < 0.0) {
        r *= 1.0 + bright;
        g *= 1.0 + bright;
        b *= 1.0 + bright;
        bright = 0.0;
    }
    const std::uint32_t multiply = packColor(r * a, g * a, b * a, a);
    // The top byte of `added` marks a textured quad with 255 and a plain one with 0.
    // cuttablePixels and joinDraws read it back when only the vertices can tell the two apart.
    const std::uint32_t added = packColor(bright, bright, bright, texture != nullptr ? 1.0 : 0.0);
    // Full alpha over fully covering pixels: blending would give the source unchanged.
    const bool opaque =
        options_.opaqueWithoutBlending && (multiply >> 24) == 255 &&
        (texture == nullptr || opaqueTexture) &&
        (state.blendMode == BlendMode::Normal || state.blendMode == BlendMode::Auto);
    // Only the first quad of a pass can qualify, with no mask in force. Quads culled before it do
    // not count, as they leave both lists empty. The area test rejects turned rectangles: a square
    // turned by 45 degrees fills half of its box.
    if (vertices_.empty() && commands_.empty() && opaque && targetBounds_ && !state.scissor &&
        state.stencilLevel == 0 && std::abs(area - boxArea) <= 1e-9 * boxArea) {
        // An axis-aligned rectangle (its area fills its box) over all of the bounds.
        const Rectangle& t = *targetBounds_;
        firstQuadCoversTarget_ =
            minX <= t.x && minY <= t.y && maxX >= t.right() && maxY >= t.bottom();
    }
    if (options_.hideCovered) {
        QuadExtent extent;
        extent.left = static_cast<float>(minX);
        extent.top = static_cast<float>(minY);
        extent.right = static_cast<float>(maxX);
        extent.bottom = static_cast<float>(maxY);
        extent.filled = filled;
        // The box after bounds and scissor; hideCovered scales `filled` by how much of it is still
        // shown.
        extent.clip = {left, top, right - left, bottom - top};
        extents_.push_back(extent);
        const bool normal =
            state.blendMode == BlendMode::Normal || state.blendMode == BlendMode::Auto;
        // At full alpha over opaque texels, blending gives the source alone.
        const bool fullAlpha = (multiply >> 24) == 255;
        // Under a stencil any of the quad's pixels may be cut away, so it can't promise to hide
        // what lies behind it. BlendMode::None replaces the pixels below whatever its alpha, and
        // so covers without the alpha test.
        if (state.stencilLevel == 0 && area > 0.0) {
            if (state.blendMode == BlendMode::None ||
                (normal && fullAlpha && (texture == nullptr || opaqueTexture))) {
                addCover(px, py, state.scissor);
            } else if (normal && fullAlpha && texture != nullptr && opaquePart != nullptr) {
                recordPartCover(state.scissor, px, py, u0, v0, u1, v1, *opaquePart);
            }
        }
    }
    // The top byte of `added` only marks a texture, so it is masked off before asking whether any
    // brightness is added.
    addToCommands(texture, state.blendMode, opaque, area, (added & 0xFFFFFFu) != 0,
                  multiply != 0xFFFFFFFFu);

    const float fu0 = static_cast<float>(u0), fu1 = static_cast<float>(u1);
    const float fv0 = static_cast<float>(v0), fv1 = static_cast<float>(v1);
    const float us[4] = {fu0, fu1, fu1, fu0};
    const float vs[4] = {fv0, fv0, fv1, fv1};
    const std::size_t base = vertices_.size();
    vertices_.resize(base + 4);
    Vertex* v = &vertices_[base];
    for (int i = 0; i < 4; ++i) {
        v[i] = {
            static_cast<float>(px[i]), static_cast<float>(py[i]), us[i], vs[i], multiply, added};
    }
}

// Extends the last command where the quad can share its draw call, and otherwise starts a new one.
// Only the last command is tried, so painting order holds; joinDraws later looks further back.
void Painter::addToCommands(TextureBase* texture, BlendMode mode, bool opaque, double area,
                            bool brightened, bool tinted) {
    const State& state = states_.back();
    PaintCommand* last = commands_.empty() ? nullptr : &commands_.back();
    // A plain quad fits a draw with any texture, and a draw that has none so far takes the texture
    // of the first textured quad to join it. Scissors must be equal, not merely without effect.
    const bool sameSetting =
        last != nullptr && last->kind == PaintCommandKind::Draw && last->scissor == state.scissor &&
        last->stencilLevel == state.stencilLevel &&
        (texture == nullptr || last->texture == nullptr || last->texture == texture);
    bool joins = false;
    if (sameSetting) {
        if (last->opaqueRun) {
            if (opaque || mode == BlendMode::None) {
                // Unblended either way; a quad that is unblended by its own mode fixes it so.
                joins = true;
                last->opaqueRun = opaque;
                last->opaqueArea += area;
            } else if (last->blendMode == BlendMode::None &&
                       last->opaqueArea < OPAQUE_RUN_MIN_AREA &&
                       (mode == BlendMode::Normal || mode == BlendMode::Auto)) {
                // Too small to pay for a draw call: blended with the quad that follows.
                joins = true;
                last->opaqueRun = false;
                last->blendMode = mode;
            }
        } else if (opaque) {
            // An opaque quad may join an unblended draw at any size, but a blended one only while
            // it is small. A large one gets a draw of its own, so that its area is filled without
            // blending.
            joins = last->blendMode == BlendMode::None ||
                    (last->blendMode == mode && area < OPAQUE_RUN_MIN_AREA);
        } else {
            joins = last->blendMode == mode;
        }
    }
    if (joins) {
        if (last->texture == nullptr) {
            last->texture = texture;
        }
        ++last->quadCount;
        // The flags only gather: one plain or brightened quad marks the whole draw. shaderClass
        // chooses by them, so a flag lost here would give some quads the wrong shader.
        last->hasPlain = last->hasPlain || texture == nullptr;
        last->hasTextured = last->hasTextured || texture != nullptr;
        last->brightened = last->brightened || brightened;
        last->tinted = last->tinted || tinted;
        return;
    }
    PaintCommand command;
    command.texture = texture;
    // An opaque quad starts out unblended whatever its own mode. Its area is counted so that
    // blended quads can still take the draw over while the run is below OPAQUE_RUN_MIN_AREA.
    command.blendMode = opaque ? BlendMode::None : mode;
    command.opaqueRun = opaque;
    command.opaqueArea = opaque ? area : 0.0;
    command.scissor = state.scissor;
    command.stencilLevel = state.stencilLevel;
    command.firstQuad = quadCount();
    command.quadCount = 1;
    command.hasPlain = texture == nullptr;
    command.hasTextured = texture != nullptr;
    command.brightened = brightened;
    command.tinted = tinted;
    commands_.push_back(command);
}

// Records the opaque part of a texture as a cover where the whole quad would claim too much. The
// part, given in texture coordinates, becomes fractions of the quad and then four corners in
// target space, so it follows turned and mirrored quads too.
void Painter::recordPartCover(const std::optional<Rectangle>& scissor, const double px[4],
                              const double py[4], double u0, double v0, double u1, double v1,
                              const Rectangle& opaquePart) {
    // The fractions divide by these differences.
    if (u1 == u0 || v1 == v0) {
        return;
    }
    // The part as fractions of the quad, across (s) and down (t).
    auto fraction = [](double value, double from, double to) {
        return (value - from) / (to - from);
    };
    const double ulow = std::max(std::min(u0, u1), opaquePart.x);
    const double uhigh = std::min(std::max(u0, u1), opaquePart.right());
    const double vlow = std::max(std::min(v0, v1), opaquePart.y);
    const double vhigh = std::min(std::max(v0, v1), opaquePart.bottom());
    if (uhigh <= ulow || vhigh <= vlow) {
        return;
    }
    // Texture coordinates may run backwards. With u from 0.5 to 0 and a part from 0.1 to 0.4 the
    // fractions come out as 0.8 and 0.2; sorting them gives 0.2 to 0.8 across the quad.
    const double sa = fraction(ulow, u0, u1), sb = fraction(uhigh, u0, u1);
    const double ta = fraction(vlow, v0, v1), tb = fraction(vhigh, v0, v1);
    const double s0 = std::min(sa, sb), s1 = std::max(sa, sb);
    const double t0 = std::min(ta, tb), t1 = std::max(ta, tb);
    // drawQuad has just pushed this quad's extent, so the last one is the right one. The fractions
    // are kept for seeThroughBoxes, which finds the border around the part with them.
    if (!extents_.empty()) {
        QuadExtent& extent = extents_.back();
        extent.partS0 = static_cast<float>(s0);
        extent.partS1 = static_cast<float>(s1);
        extent.partT0 = static_cast<float>(t0);
        extent.partT1 = static_cast<float>(t1);
    }
    // Where the part reaches an edge of the quad its corners are the quad's own numbers,
    // so that neighbours meeting on that edge still meet exactly.
    auto along = [](double a, double b, double f) {
        return f == 0.0 ? a : f == 1.0 ? b : a + (b - a) * f;
    };
    double x[4], y[4];
    const double ss[4] = {s0, s1, s1, s0};
    const double ts[4] = {t0, t0, t1, t1};
    for (int i = 0; i < 4; ++i) {
        const double leftX = along(px[0], px[3], ts[i]), leftY = along(py[0], py[3], ts[i]);
        const double rightX = along(px[1], px[2], ts[i]), rightY = along(py[1], py[2], ts[i]);
        x[i] = along(leftX, rightX, ss[i]);
        y[i] = along(leftY, rightY, ss[i]);
    }
    addCover(x, y, scissor);
}

// A corner that is not finite gives no cover, since no pixel box can be made from it. The corners
// are stored as floats like the vertices, so that edges shared by two quads compare equal in
// pixelCovers.
void Painter::addCover(const double x[4], const double y[4],
                       const std::optional<Rectangle>& scissor) {
    Cover cover;
    cover.quad = quadCount();
    cover.scissor = scissor;
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) {
            return;
        }
        cover.x[i] = static_cast<float>(x[i]);
        cover.y[i] = static_cast<float>(y[i]);
    }
    covers_.push_back(cover);
}

// Turns covers into boxes of pixels that are surely filled, each paired with the quad that fills
// it, and cut to the target and the cover's scissor. A quad can be hidden only by boxes paired
// with a higher index.
std::vector<std::pair<int, PixelBox>> Painter::pixelCovers(const PixelGrid& grid) const {
    std::vector<std::pair<int, PixelBox>> result;
    auto add = [&](const Cover& cover) {
        const Point corners[4] = {{cover.x[0], cover.y[0]},
                                  {cover.x[1], cover.y[1]},
                                  {cover.x[2], cover.y[2]},
                                  {cover.x[3], cover.y[3]}};
        PixelBox clip = grid.bounds();
        if (cover.scissor) {
            clip = clip.intersection(grid.scissor(*cover.scissor));
        }
        for (const PixelBox& box : grid.surelyFilled(corners)) {
            const PixelBox part = box.intersection(clip);
            if (!part.isEmpty()) {
                result.push_back({cover.quad, part});
            }
        }
    };
    for (const Cover& cover : covers_) {
        add(cover);
    }
    // Covers side by side that share an edge, as the copies of a scrolling strip do, leave
    // no pixel undrawn between them: joined, they hide what lies behind both. A join
    // hides only what comes before its first part.
    using Edge = std::array<float, 4>;
    const std::size_t count = covers_.size();
    for (const bool across : {true, false}) {
        // Across: the right edge (corners 1, 2) of one is the left edge (0, 3) of the next;
        // down: the bottom edge (3, 2) of one is the top edge (0, 1) of the next.
        const int leading[2] = {0, across ? 3 : 1};
        const int trailing[2] = {across ? 1 : 3, 2};
        auto edge = [](const Cover& c, const int(&corners)[2]) {
            return Edge{c.x[corners[0]], c.y[corners[0]], c.x[corners[1]], c.y[corners[1]]};
        };
        std::map<Edge, std::size_t> byLeadingEdge;
        for (std::size_t i = 0; i < count; ++i) {
            // Covers are matched by exact float values. Where several share a leading edge,
            // emplace keeps the first and the others are not joined to what lies before them.
            byLeadingEdge.emplace(edge(covers_[i], leading), i);
        }
        std::vector<int> next(count, -1);
        std::vector<bool> followsAnother(count, false);
        for (std::size_t i = 0; i < count; ++i) {
            const auto found = byLeadingEdge.find(edge(covers_[i], trailing));
            // A cover whose two edges coincide would otherwise follow itself. The scissors must
            // agree because the joined cover is cut by just one of them.
            if (found != byLeadingEdge.end() && found->second != i &&
                covers_[found->second].scissor == covers_[i].scissor) {
                next[i] = static_cast<int>(found->second);
                followsAnother[found->second] = true;
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            // Chains are walked from covers that follow no other, so that each grows to its full
            // length. A closed ring has no such start and stays unjoined.
            if (followsAnother[i] || next[i] < 0) {
                continue;
            }
            Cover joined = covers_[i];
            std::size_t steps = 0;
            // The step count ends the walk where a chain runs into a loop further on.
            for (int k = next[i]; k >= 0 && steps < count; k = next[static_cast<std::size_t>(k)]) {
                const Cover& part = covers_[static_cast<std::size_t>(k)];
                // The joined sides must run straight on, or the join would claim more.
                auto straight = [&](int from, int to) {
                    const double ax = joined.x[from], ay = joined.y[from];
                    const double bx = joined.x[to], by = joined.y[to];
                    const double cx = part.x[to], cy = part.y[to];
                    const double length = std::hypot(bx - ax, by - ay);
                    // The cross product divided by the side's length is how far the next corner
                    // lies off the line, here turned into pixels. At scale 1 a side from (0, 0) to
                    // (10, 0) followed by a corner at (20, 0.05) is off by 0.05, more than the
                    // 0.01 allowed, and the chain ends there.
                    const double off = std::abs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax));
                    return length > 0.0 && off / length * grid.scale <= 0.01;
                };
                if (!straight(leading[0], trailing[0]) || !straight(leading[1], trailing[1])) {
                    break;
                }
                for (const int corner : trailing) {
                    joined.x[corner] = part.x[corner];
                    joined.y[corner] = part.y[corner];
                }
                joined.quad = std::min(joined.quad, part.quad);
                ++steps;
            }
            if (steps > 0) {
                add(joined);
            }
        }
    }
    // coversAfter searches this list by halves and needs it in quad order; the joined covers were
    // added at the end.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return result;
}

// Finds what each quad still shows under the covers painted after it. Quads that show nothing are
// dropped, quads hidden in the middle are cut into bands, and the draws' scissors shrink to what
// is left. The picture stays the same and filledArea_ goes down with the pixels spared. It does
// nothing when the extents do not match the quads one to one, as after a joinDraws that moved
// quads.
void Painter::hideCovered(const PixelGrid& grid) {
    if (!options_.hideCovered || covers_.empty() ||
        extents_.size() != static_cast<std::size_t>(quadCount())) {
        return;
    }
    const std::vector<std::pair<int, PixelBox>> covers = pixelCovers(grid);
    // The first cover that belongs to a later quad than q. A quad's own cover is skipped, or it
    // would hide itself.
    auto coversAfter = [&](int q) {
        return std::upper_bound(covers.begin(), covers.end(), q,
                                [](int quad, const auto& c) { return quad < c.first; });
    };
    std::vector<bool> dropped(static_cast<std::size_t>(quadCount()), false);
    bool anyDropped = false;
    std::vector<PixelBox> hiding;
    // What quad q shows of `box`, with the covers after it.
    auto shownOf = [&](int q, const PixelBox& box) {
        hiding.clear();
        for (auto later = coversAfter(q); later != covers.end(); ++later) {
            if (later->second.intersects(box)) {
                hiding.push_back(later->second);
            }
        }
        return hiding.empty() ? box : uncoveredBounds(box, hiding);
    };
    // Where one later cover hides the middle of what a quad that may be cut shows, what
    // shows of the bands around it; none where that spares little.
    auto bandsShown = [&](int q, const PixelBox& shown) {
        std::vector<PixelBox> bands;
        PixelBox middle;
        for (auto later = coversAfter(q); later != covers.end(); ++later) {
            const PixelBox part = later->second.intersection(shown);
            if (part.area() > middle.area()) {
                middle = part;
            }
        }
        constexpr long MIN_SAVING = 16 * 16;
        // The overlap is the most that cutting can spare, so small ones are turned away before the
        // costlier checks. Of 100 by 100 pixels shown, a cover must hide at least 2500; below 1024
        // pixels shown the fixed 256 decides.
        if (middle.area() < std::max(MIN_SAVING, shown.area() / 4)) {
            return bands;
        }
        const std::optional<PixelBox> pixels = cuttablePixels(q, grid);
        if (!pixels) {
            return bands;
        }
        long left = 0;
        for (const PixelBox& band : boxesAround(shown.intersection(*pixels), middle)) {
            const PixelBox part = shownOf(q, band);
            if (!part.isEmpty()) {
                bands.push_back(part);
                left += part.area();
            }
        }
        // Measured again on the real bands: those are cut to the quad's whole pixels and to what
        // other covers leave of them.
        if (shown.area() - left < std::max(MIN_SAVING, shown.area() / 4)) {
            bands.clear();
        }
        return bands;
    };
    std::vector<std::pair<int, std::vector<PixelBox>>> cuts;
    // Where one cover after all of a draw's quads hides the middle of what they show, and
    // holding the draw to the bands around it spares a quarter of the target's fill, what
    // shows in each band; none otherwise. `boxesOfQuads`: the pixels each quad draws.
    auto bandsOfDraw = [&](const PaintCommand& command, const PixelBox& visible,
                           const std::vector<std::vector<PixelBox>>& boxesOfQuads) {
        std::vector<PixelBox> bands;
        const int end = command.firstQuad + command.quadCount;
        const long quarter = grid.bounds().area() / 4;
        PixelBox middle;
        // Starts after the draw's last quad, since the cover has to lie in front of every quad of
        // the draw for one set of scissors to serve them all.
        for (auto later = coversAfter(end - 1); later != covers.end(); ++later) {
            const PixelBox part = later->second.intersection(visible);
            if (part.area() > middle.area()) {
                middle = part;
            }
        }
        if (command.quadCount == 0 || middle.area() < quarter) {
            return bands;
        }
        long before = 0, after = 0;
        for (const PixelBox& band : boxesAround(visible, middle)) {
            PixelBox shown;
            for (int q = command.firstQuad; q < end; ++q) {
                for (const PixelBox& box :
                     boxesOfQuads[static_cast<std::size_t>(q - command.firstQuad)]) {
                    if (const PixelBox part = box.intersection(band); !part.isEmpty()) {
                        shown = shown.united(shownOf(q, part));
                    }
                }
            }
            if (!shown.isEmpty()) {
                bands.push_back(shown);
            }
        }
        // Each quad is counted on its own: where quads of one draw overlap, the pixels are filled
        // once for each. The bands must spare a quarter of the target by this sum, not only by the
        // size of the hole.
        for (const auto& boxes : boxesOfQuads) {
            for (const PixelBox& box : boxes) {
                before += box.intersection(visible).area();
                for (const PixelBox& band : bands) {
                    after += box.intersection(band).area();
                }
            }
        }
        if (before - after < quarter) {
            bands.clear();
        }
        return bands;
    };
    // The draws a pass may reach by parting draws in bands, each of those costing up to
    // three more.
    constexpr int DRAWS_WITH_BANDS = 11;
    // A pass that starts with up to 8 draws can have one parted, as 8 + 3 = 11. Four bands add 3
    // to this count, so the room shrinks with each draw that is parted.
    int draws = drawCommandCount();
    std::vector<PaintCommand> result;
    result.reserve(commands_.size() + 3);
    std::vector<std::vector<PixelBox>> boxesOfQuads;
    for (const PaintCommand& command : commands_) {
        result.push_back(command);
        if (command.kind != PaintCommandKind::Draw) {
            continue;
        }
        PixelBox clip = grid.bounds();
        if (command.scissor) {
            clip = clip.intersection(grid.scissor(*command.scissor));
        }
        PixelBox reach, visible;
        const int end = command.firstQuad + command.quadCount;
        boxesOfQuads.clear();
        for (int q = command.firstQuad; q < end; ++q) {
            const QuadExtent& e = extents_[static_cast<std::size_t>(q)];
            const PixelBox touched =
                grid.touched(e.left, e.top, e.right, e.bottom).intersection(clip);
            // One answer for each quad: fully hidden and dropped, cut into bands, or kept whole.
            // Only the last kind still fills everything it touches, which is what boxesOfQuads
            // tells bandsOfDraw.
            const PixelBox shown = shownOf(q, touched);
            boxesOfQuads.push_back({});
            if (shown.isEmpty()) {
                dropped[static_cast<std::size_t>(q)] = true;
                anyDropped = true;
            } else if (std::vector<PixelBox> bands = bandsShown(q, shown); !bands.empty()) {
                boxesOfQuads.back() = bands;
                cuts.emplace_back(q, std::move(bands));
            } else {
                boxesOfQuads.back() = {touched};
            }
            // `reach` is what the draw would touch and `visible` what shows of it. When they are
            // equal and the draw is not parted, there is nothing to narrow.
            reach = reach.united(touched);
            visible = visible.united(shown);
        }
        std::vector<PixelBox> kept{visible};
        if (draws + 3 <= DRAWS_WITH_BANDS) {
            std::vector<PixelBox> bands = bandsOfDraw(command, visible, boxesOfQuads);
            if (!bands.empty()) {
                draws += static_cast<int>(bands.size()) - 1;
                kept = std::move(bands);
            }
        }
        if (kept.size() == 1 && visible == reach) {
            continue;
        }
        // Stays empty when the whole draw is hidden. The command then passes through unchanged,
        // and rebuildQuads removes it once its quads are gone.
        std::vector<Rectangle> keptUnits;
        for (const PixelBox& box : kept) {
            if (!box.isEmpty()) {
                keptUnits.push_back(grid.toUnits(box));
            }
        }
        if (keptUnits.size() == 1) {
            PaintCommand& narrowed = result.back();
            // The scissor set by the masks is put aside once, before the first narrowing.
            // joinDraws asks for it to tell a real mask from a scissor that only saves fill.
            if (!narrowed.scissorNarrowed) {
                narrowed.maskScissor = narrowed.scissor;
                narrowed.scissorNarrowed = true;
            }
            narrowed.scissor = keptUnits.front();
        } else if (!keptUnits.empty()) {
            // Every band's draw holds all the quads: its scissor parts them, so it stays.
            PaintCommand band = command;
            band.scissorNarrowed = false;
            band.maskScissor.reset();
            result.pop_back();
            for (const Rectangle& units : keptUnits) {
                band.scissor = units;
                result.push_back(band);
            }
        }
        // What the pass fills shrinks with the scissors.
        for (int q = command.firstQuad; q < end; ++q) {
            QuadExtent& e = extents_[static_cast<std::size_t>(q)];
            const double clipArea = e.clip.width * e.clip.height;
            double insideArea = 0.0;
            for (const Rectangle& units : keptUnits) {
                const Rectangle inside = e.clip.intersection(units);
                insideArea += inside.isEmpty() ? 0.0 : inside.width * inside.height;
            }
            // The fill shrinks in step with the clip box. A quad that filled 10000 with 4000 of
            // 10000 still inside keeps 4000, and filledArea_ loses 6000. The cap at 1 keeps the
            // estimate from growing.
            const double now = dropped[static_cast<std::size_t>(q)] || clipArea <= 0.0
                                   ? 0.0
                                   : e.filled * std::min(1.0, insideArea / clipArea);
            filledArea_ -= e.filled - now;
            e.filled = now;
        }
    }
    // Replaced only after the loop, as cuttablePixels finds a quad's texture by searching
    // commands_. rebuildQuads comes next because the step after it reads the vertices and extents
    // by their new indices.
    commands_ = std::move(result);
    if (anyDropped || !cuts.empty()) {
        rebuildQuads(dropped, cuts, grid);
    }
    drawOpaquePartsUnblended(grid);
}

// Gives the quad's pixels when cutting it cannot change the picture, and nothing otherwise.
std::optional<PixelBox> Painter::cuttablePixels(int q, const PixelGrid& grid) const {
    // Cut along pixel edges, an upright quad that fills whole pixels and copies its texture
    // texel for texel draws every pixel from the same texel as whole.
    const Vertex* v = &vertices_[static_cast<std::size_t>(q) * 4];
    const QuadExtent& e = extents_[static_cast<std::size_t>(q)];
    // Only upright, unmirrored quads pass, which also keeps the spans that rebuildQuads divides by
    // above zero. Quads with an opaque part are refused: its fractions refer to the whole quad,
    // and the bands get extents without them.
    if (v[0].y != v[1].y || v[2].y != v[3].y || v[0].x != v[3].x || v[1].x != v[2].x ||
        v[1].x <= v[0].x || v[3].y <= v[0].y || e.partS1 > e.partS0) {
        return std::nullopt;
    }
    // Allows a thousandth of a pixel for float rounding; 99.9995 counts as the edge at 100.
    auto onPixelEdge = [](double pixel) { return std::abs(pixel - std::round(pixel)) < 1e-3; };
    const double left = v[0].x * grid.scale + grid.offsetX;
    const double right = v[1].x * grid.scale + grid.offsetX;
    const double top = v[0].y * grid.scale + grid.offsetY;
    const double bottom = v[3].y * grid.scale + grid.offsetY;
    if (!onPixelEdge(left) || !onPixelEdge(right) || !onPixelEdge(top) || !onPixelEdge(bottom)) {
        return std::nullopt;
    }
    const PixelBox pixels{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                          static_cast<int>(std::lround(right)),
                          static_cast<int>(std::lround(bottom))};
    if ((v[0].added >> 24) == 0) {
        return pixels; // one flat colour
    }
    const TextureBase* texture = textureOfQuad(q);
    if (texture == nullptr || v[0].v != v[1].v || v[2].v != v[3].v || v[0].u != v[3].u ||
        v[1].u != v[2].u) {
        return std::nullopt;
    }
    // Compares texels with pixels. A quad 64 pixels wide showing u from 0.25 to 0.5 of a texture
    // 256 wide copies 64 texels starting at texel 64, and passes. The lengths are taken without
    // sign, so a mirrored texture passes too.
    const double texelsAcross = (v[1].u - v[0].u) * texture->width();
    const double texelsDown = (v[3].v - v[0].v) * texture->height();
    if (std::abs(std::abs(texelsAcross) - (right - left)) < 1e-3 &&
        std::abs(std::abs(texelsDown) - (bottom - top)) < 1e-3 &&
        onPixelEdge(v[0].u * texture->width()) && onPixelEdge(v[0].v * texture->height())) {
        return pixels;
    }
    return std::nullopt;
}

// Searches the draws for the one that holds the quad, as quads do not store their texture. The
// answer is null for a mask's quad and for a draw without a texture.
const TextureBase* Painter::textureOfQuad(int q) const {
    for (const PaintCommand& command : commands_) {
        if (command.kind == PaintCommandKind::Draw && q >= command.firstQuad &&
            q < command.firstQuad + command.quadCount) {
            return command.texture;
        }
    }
    return nullptr;
}

// Gives the pixels that the border around the quad's opaque part may touch, as up to four boxes:
// above, below, left and right. A quad without such a part also gives none, so the caller has to
// check for the part itself.
std::vector<PixelBox> Painter::seeThroughBoxes(int q, const PixelGrid& grid) const {
    const QuadExtent& e = extents_[static_cast<std::size_t>(q)];
    if (e.partS1 <= e.partS0 || e.partT1 <= e.partT0) {
        return {};
    }
    const Vertex* v = &vertices_[static_cast<std::size_t>(q) * 4];
    // The quad's point at fractions (s, t): across from corner 0 to 1, down from 0 to 3.
    auto at = [v](double s, double t) {
        const double leftX = v[0].x + (v[3].x - v[0].x) * t, leftY = v[0].y + (v[3].y - v[0].y) * t;
        const double rightX = v[1].x + (v[2].x - v[1].x) * t,
                     rightY = v[1].y + (v[2].y - v[1].y) * t;
        return Point{leftX + (rightX - leftX) * s, leftY + (rightY - leftY) * s};
    };
    std::vector<PixelBox> boxes;
    // A part that reaches an edge leaves a band of no width there, which is skipped. With s from
    // 0.25 to 1 over the full height, only the band left of 0.25 remains. For a turned quad the
    // band's bounding box is taken, which can claim too much border but not too little.
    auto band = [&](double s0, double s1, double t0, double t1) {
        if (s1 <= s0 || t1 <= t0) {
            return;
        }
        const Point corners[4] = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
        const auto [minX, maxX] =
            std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
        const auto [minY, maxY] =
            std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        boxes.push_back(grid.touched(minX, minY, maxX, maxY));
    };
    band(0, 1, 0, e.partT0);
    band(0, 1, e.partT1, 1);
    band(0, e.partS0, e.partT0, e.partT1);
    band(e.partS1, 1, e.partT0, e.partT1);
    return boxes;
}

namespace {

// A large box inside `area` that meets none of `holes`: the widest band of whole rows or
// of whole columns between them, or what cutting each hole away greedily leaves.
PixelBox largestClearBox(const PixelBox& area, const std::vector<PixelBox>& holes) {
    // Sorts the holes' row or column ranges and walks along them, keeping the widest free stretch.
    // With rows 0 to 100 and holes at 10 to 20 and 15 to 40, the stretches are 0 to 10 and 40 to
    // 100, and the second wins.
    auto widestGap = [&](bool rows) {
        std::vector<std::pair<int, int>> taken;
        for (const PixelBox& hole : holes) {
            const PixelBox part = hole.intersection(area);
            if (!part.isEmpty()) {
                taken.push_back(rows ? std::pair(part.top, part.bottom)
                                     : std::pair(part.left, part.right));
            }
        }
        std::sort(taken.begin(), taken.end());
        int from = rows ? area.top : area.left;
        const int end = rows ? area.bottom : area.right;
        std::pair<int, int> best{from, from};
        for (const auto& [low, high] : taken) {
            if (low - from > best.second - best.first) {
                best = {from, low};
            }
            // Ranges may overlap or lie inside one another, so the end only moves forward.
            from = std::max(from, high);
        }
        if (end - from > best.second - best.first) {
            best = {from, end};
        }
        return rows ? PixelBox{area.left, best.first, area.right, best.second}
                    : PixelBox{best.first, area.top, best.second, area.bottom};
    };
    PixelBox greedy = area;
    // Each hole still in the way is removed by keeping the largest of the four boxes beside it.
    // The result depends on the order of the holes and may end up empty, which is why the two gap
    // searches compete with it.
    for (const PixelBox& hole : holes) {
        if (!hole.intersects(greedy)) {
            continue;
        }
        const PixelBox choices[4] = {{greedy.left, greedy.top, greedy.right, hole.top},
                                     {greedy.left, hole.bottom, greedy.right, greedy.bottom},
                                     {greedy.left, greedy.top, hole.left, greedy.bottom},
                                     {hole.right, greedy.top, greedy.right, greedy.bottom}};
        PixelBox best;
        for (const PixelBox& choice : choices) {
            if (choice.area() > best.area()) {
                best = choice;
            }
        }
        greedy = best;
    }
    PixelBox best = greedy;
    for (const PixelBox& candidate : {widestGap(true), widestGap(false)}) {
        if (candidate.area() > best.area()) {
            best = candidate;
        }
    }
    return best;
}

} // namespace

// Parts a blended draw in two where its quads are opaque over a large box: that box is drawn
// unblended and the rest as before. It relies on the fractions recordPartCover stored, which exist
// only for textured quads at full alpha, in Normal or Auto mode and outside stencil masks.
void Painter::drawOpaquePartsUnblended(const PixelGrid& grid) {
    std::vector<PaintCommand> result;
    result.reserve(commands_.size() + 2);
    for (const PaintCommand& command : commands_) {
        result.push_back(command);
        const bool normal =
            command.blendMode == BlendMode::Normal || command.blendMode == BlendMode::Auto;
        if (command.kind != PaintCommandKind::Draw || !normal || command.stencilLevel != 0 ||
            command.hasPlain) {
            continue;
        }
        PixelBox reach;
        std::vector<PixelBox> seeThrough;
        bool allHaveParts = true;
        // One quad without an opaque part spoils the whole draw, so the loop stops at the first.
        // The borders of all quads are gathered together, because the solid box must be clear of
        // every one of them.
        for (int q = command.firstQuad; q < command.firstQuad + command.quadCount && allHaveParts;
             ++q) {
            const QuadExtent& e = extents_[static_cast<std::size_t>(q)];
            allHaveParts = e.partS1 > e.partS0 && e.partT1 > e.partT0;
            reach = reach.united(grid.touched(e.left, e.top, e.right, e.bottom));
            for (const PixelBox& box : seeThroughBoxes(q, grid)) {
                seeThrough.push_back(box);
            }
        }
        PixelBox visible = reach.intersection(grid.bounds());
        if (command.scissor) {
            visible = visible.intersection(grid.scissor(*command.scissor));
        }
        if (!allHaveParts || visible.isEmpty()) {
            continue;
        }
        const PixelBox solid = largestClearBox(visible, seeThrough);
        constexpr long MIN_AREA = 64 * 64;
        // What is left is taken as a single box. With rows 0 to 100 visible and 20 to 100 solid it
        // is 0 to 20, beside the solid box. With 20 to 80 solid it would span 0 to 100, overlap
        // the solid box and blend those pixels again, so such a draw stays whole.
        const PixelBox rest = uncoveredBounds(visible, {solid});
        // Worth it only where the rest is a box of its own beside the solid one.
        if (solid.area() < std::max(MIN_AREA, visible.area() / 4) || rest.intersects(solid)) {
            continue;
        }
        // Inside the box every quad of the draw is opaque: unblended, the same pixels.
        // Both scissors now part what is drawn how: neither may be left out.
        PaintCommand& opaque = result.back();
        opaque.blendMode = BlendMode::None;
        opaque.opaqueRun = true;
        opaque.scissor = grid.toUnits(solid);
        opaque.scissorNarrowed = false;
        if (!rest.isEmpty()) {
            PaintCommand blended = command;
            // Both draws hold the same quads and differ in scissor and blending. Their boxes do
            // not overlap, so no pixel is drawn by both.
            blended.scissor = grid.toUnits(rest);
            blended.scissorNarrowed = false;
            result.push_back(blended);
        }
    }
    commands_ = std::move(result);
}

// Writes vertices and extents anew without the dropped quads and with the bands in place of the
// cut ones, then points the commands at the new indices. `cuts` must be in rising quad order, as
// it is walked once alongside the quads.
void Painter::rebuildQuads(const std::vector<bool>& dropped,
                           const std::vector<std::pair<int, std::vector<PixelBox>>>& cuts,
                           const PixelGrid& grid) {
    // before[q]: quads emitted ahead of quad q.
    std::vector<int> before(dropped.size() + 1, 0);
    std::vector<Vertex> vertices;
    std::vector<QuadExtent> extents;
    // Four bands replace one quad: three quads more, with four vertices each.
    vertices.reserve(vertices_.size() + cuts.size() * 12);
    extents.reserve(extents_.size() + cuts.size() * 3);
    auto cut = cuts.begin();
    const double unitsPerPixel = 1.0 / grid.scale;
    for (std::size_t q = 0; q < dropped.size(); ++q) {
        before[q] = static_cast<int>(extents.size());
        const Vertex* v = &vertices_[q * 4];
        if (dropped[q]) {
            ++hiddenQuads_;
            continue;
        }
        if (cut == cuts.end() || cut->first != static_cast<int>(q)) {
            vertices.insert(vertices.end(), v, v + 4);
            extents.push_back(extents_[q]);
            continue;
        }
        // Each band a quad of its own, its texture coordinates where its edges fall.
        const QuadExtent& whole = extents_[q];
        // The whole quad's fill is taken out and each band's area put in, so filledArea_ stays the
        // sum over the quads.
        filledArea_ -= whole.filled;
        const double spanX = static_cast<double>(v[1].x) - v[0].x;
        const double spanY = static_cast<double>(v[3].y) - v[0].y;
        for (const PixelBox& band : cut->second) {
            // From pixels back to drawing units: at scale 2 without an offset, pixel 50 is unit
            // 25.
            const double x0 = (band.left - grid.offsetX) * unitsPerPixel;
            const double x1 = (band.right - grid.offsetX) * unitsPerPixel;
            const double y0 = (band.top - grid.offsetY) * unitsPerPixel;
            const double y1 = (band.bottom - grid.offsetY) * unitsPerPixel;
            // Interpolates along the quad's edge. A quad from 0 to 100 with u from 0 to 1 gives a
            // band from 25 to 50 the coordinates 0.25 to 0.5, so the texture does not shift.
            auto u = [&](double x) { return v[0].u + (v[1].u - v[0].u) * ((x - v[0].x) / spanX); };
            auto w = [&](double y) { return v[0].v + (v[3].v - v[0].v) * ((y - v[0].y) / spanY); };
            const float xs[4] = {static_cast<float>(x0), static_cast<float>(x1),
                                 static_cast<float>(x1), static_cast<float>(x0)};
            const float ys[4] = {static_cast<float>(y0), static_cast<float>(y0),
                                 static_cast<float>(y1), static_cast<float>(y1)};
            const float us[4] = {static_cast<float>(u(x0)), static_cast<float>(u(x1)),
                                 static_cast<float>(u(x1)), static_cast<float>(u(x0))};
            const float vs[4] = {static_cast<float>(w(y0)), static_cast<float>(w(y0)),
                                 static_cast<float>(w(y1)), static_cast<float>(w(y1))};
            for (int i = 0; i < 4; ++i) {
                vertices.push_back({xs[i], ys[i], us[i], vs[i], v[0].multiply, v[0].added});
            }
            QuadExtent part;
            part.left = xs[0];
            part.top = ys[0];
            part.right = xs[1];
            part.bottom = ys[2];
            part.clip = {x0, y0, x1 - x0, y1 - y0};
            part.filled = (x1 - x0) * (y1 - y0);
            filledArea_ += part.filled;
            extents.push_back(part);
        }
        ++cut;
    }
    // The extra entry at the end lets a command that runs up to the last quad look up where it
    // ends.
    before[dropped.size()] = static_cast<int>(extents.size());
    vertices_ = std::move(vertices);
    extents_ = std::move(extents);
    std::vector<PaintCommand> kept;
    for (PaintCommand command : commands_) {
        const int first = command.firstQuad;
        // With five quads, the second dropped and the third cut in three, `before` is 0, 1, 1, 4,
        // 5, 6. A command over the second and third then starts at 1 and holds 4 - 1 = 3 quads.
        // Commands left with none go; mask quads are not dropped, so stencil commands stay paired.
        command.firstQuad = before[static_cast<std::size_t>(first)];
        command.quadCount =
            before[static_cast<std::size_t>(first + command.quadCount)] - command.firstQuad;
        if (command.quadCount > 0) {
            kept.push_back(command);
        }
    }
    commands_ = std::move(kept);
}

namespace {

// Quads in passes whose overlap is worth looking for; beyond it draws stay where they are.
constexpr long JOIN_WORK_LIMIT = 200000;

// The shader a draw gets: quads of one class give the same colours under either.
int shaderClass(const PaintCommand& command, const PainterOptions& options) {
    // With the option off all draws are of one class, and the shader keeps no two draws apart.
    return options.multiplyOnlyShader && command.multiplyOnly() ? 1 : 0;
}

} // namespace

// Moves quads back into earlier draws with the same settings, so that fewer draws remain. With
// draws in textures A, B and A again, the quads of the third go to the first unless they overlap
// something in the second. A quad may pass only what it does not touch, so the order stays the
// same wherever it can be seen.
void Painter::joinDraws(const PixelGrid& grid) {
    if (!options_.joinDraws || commands_.size() < 3) {
        return;
    }
    struct Piece {
        PaintCommand command;
        std::vector<int> quads;
        std::vector<PixelBox> boxes; // the pixels each quad may draw
        PixelBox reach;
        PixelBox clip; // what its scissor keeps
        void add(int quad, const PixelBox& box) {
            quads.push_back(quad);
            boxes.push_back(box);
            reach = reach.united(box);
        }
        bool meets(const PixelBox& box) const {
            // The union of all boxes is a quick way to say no; only a box that meets it is
            // compared with each quad's.
            if (!box.intersects(reach)) {
                return false;
            }
            return std::any_of(boxes.begin(), boxes.end(),
                               [&](const PixelBox& b) { return b.intersects(box); });
        }
    };
    const PixelBox bounds = grid.bounds();
    auto clipOf = [&](const PaintCommand& command) {
        return command.scissor ? bounds.intersection(grid.scissor(*command.scissor)) : bounds;
    };
    // A quad takes the flags of a draw of its own, as the painter gave them.
    auto alone = [&](const PaintCommand& command, int q) {
        const Vertex& v = vertices_[static_cast<std::size_t>(q) * 4];
        PaintCommand single = command;
        // Read back from the vertex colours: the command's own flags cover all its quads, and
        // would keep a quad that needs little from joining a draw of the simpler shader class.
        single.hasTextured = (v.added >> 24) != 0;
        single.hasPlain = !single.hasTextured;
        single.brightened = (v.added & 0xFFFFFFu) != 0;
        single.tinted = v.multiply != 0xFFFFFFFFu;
        return single;
    };
    auto joined = [](PaintCommand a, const PaintCommand& b) {
        a.hasPlain = a.hasPlain || b.hasPlain;
        a.hasTextured = a.hasTextured || b.hasTextured;
        a.brightened = a.brightened || b.brightened;
        a.tinted = a.tinted || b.tinted;
        return a;
    };

    std::vector<Piece> pieces;
    pieces.reserve(commands_.size());
    long work = 0;
    bool anyMoved = false;
    bool anyLeftOut = false;
    for (const PaintCommand& command : commands_) {
        // Collects the quads that stay in this command. Those that find an earlier draw go into
        // its piece instead.
        Piece rest{command, {}, {}, {}, clipOf(command)};
        PaintCommand masked = command;
        if (command.scissorNarrowed) {
            masked.scissor = command.maskScissor;
        }
        // The clip of the masks alone, without the narrowing done by hideCovered, which may be
        // lifted without changing the picture.
        const PixelBox maskClip = clipOf(masked);
        const int shader = shaderClass(command, options_);
        for (int q = command.firstQuad; q < command.firstQuad + command.quadCount; ++q) {
            const Vertex* v = &vertices_[static_cast<std::size_t>(q) * 4];
            const auto [minX, maxX] = std::minmax({v[0].x, v[1].x, v[2].x, v[3].x});
            const auto [minY, maxY] = std::minmax({v[0].y, v[1].y, v[2].y, v[3].y});
            const PixelBox whole = grid.touched(minX, minY, maxX, maxY).intersection(bounds);
            const PixelBox box = whole.intersection(rest.clip);
            // Its masks cut nothing of it: it may take the scissor of another draw that cuts
            // nothing either, drawn whole (what hideCovered cut off stays hidden by the
            // quads that hide it, which still come later).
            const bool unclipped = maskClip.contains(whole);
            // A quad that may end up drawn whole must be clear of others over all its pixels, not
            // only over those its present scissor keeps.
            const PixelBox reaches = unclipped ? whole : box;
            bool moved = false;
            // A quad that overlaps one staying behind in its own draw must stay as well, or it
            // would be painted before it.
            if (command.kind == PaintCommandKind::Draw && work < JOIN_WORK_LIMIT &&
                !rest.meets(reaches)) {
                const PaintCommand single = alone(command, q);
                for (auto k = pieces.size(); k-- > 0;) {
                    Piece& earlier = pieces[k];
                    const PaintCommand& e = earlier.command;
                    if (e.kind != PaintCommandKind::Draw) {
                        break; // the stencil changes there
                    }
                    // Stricter than addToCommands about textures, which must be the same here, and
                    // looser about scissors: different ones will do where neither cuts anything
                    // from the quad.
                    const bool sameSetting = e.texture == command.texture &&
                                             e.blendMode == command.blendMode &&
                                             e.stencilLevel == command.stencilLevel &&
                                             (e.scissor == command.scissor ||
                                              (unclipped && earlier.clip.contains(whole)));
                    // Asked twice, since the joined flags could move the earlier draw to the other
                    // shader even where both draws have the same class now.
                    if (sameSetting && shaderClass(e, options_) == shader &&
                        shaderClass(joined(e, single), options_) == shader) {
                        earlier.command = joined(e, single);
                        const bool drawnWhole = e.scissor != command.scissor;
                        earlier.add(q, drawnWhole ? whole : box);
                        if (drawnWhole) {
                            // What hideCovered had cut off is filled again.
                            filledArea_ += static_cast<double>(whole.area() - box.area()) /
                                           (grid.scale * grid.scale);
                        }
                        moved = true;
                        anyMoved = true;
                        break;
                    }
                    // Counts the boxes a comparison may have to look at. Once the sum reaches the
                    // limit, the quads that follow stay in their own draws.
                    work += static_cast<long>(earlier.boxes.size());
                    // The quad lies over something in this piece and has to be painted after it,
                    // so it can't move back any further.
                    if (earlier.meets(reaches)) {
                        break;
                    }
                }
            }
            if (moved) {
                continue;
            }
            if (command.kind == PaintCommandKind::Draw && box.isEmpty()) {
                // Its draw's scissor keeps none of it, as in each band of a draw parted.
                anyLeftOut = true;
                continue;
            }
            rest.add(q, box);
        }
        // A stencil write keeps its place even when it has no quad left to move.
        if (!rest.quads.empty() || command.kind != PaintCommandKind::Draw) {
            pieces.push_back(std::move(rest));
        }
    }
    // Nothing has changed, so the lists stand as they are and the extents and covers remain
    // usable.
    if (!anyMoved && !anyLeftOut) {
        return;
    }
    // One run of quads per draw, in the new order; a quad two draws share comes twice.
    std::vector<Vertex> vertices;
    vertices.reserve(vertices_.size());
    commands_.clear();
    // Copies the quads piece by piece, so that each command again owns one unbroken run. The old
    // vertices must stay in place until the last piece is copied.
    for (Piece& piece : pieces) {
        piece.command.firstQuad = static_cast<int>(vertices.size() / 4);
        piece.command.quadCount = static_cast<int>(piece.quads.size());
        for (const int q : piece.quads) {
            const auto first = vertices_.begin() + static_cast<long>(q) * 4;
            vertices.insert(vertices.end(), first, first + 4);
        }
        commands_.push_back(piece.command);
    }
    vertices_ = std::move(vertices);
    // What hideCovered worked from no longer matches the quads.
    extents_.clear();
    covers_.clear();
}

// Leaves out the stencil commands. hideCovered starts its count from here when it decides whether
// a draw may still be parted into bands.
int Painter::drawCommandCount() const {
    return static_cast<int>(
        std::count_if(commands_.begin(), commands_.end(),
                      [](const PaintCommand& c) { return c.kind == PaintCommandKind::Draw; }));
}

} // namespace platform
