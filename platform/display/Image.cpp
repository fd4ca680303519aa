/*
 * Draws a texture into the quad's local rectangle in one of three ways: nine slices, horizontal
 * tiles or a single piece. All three end in renderPlain(), which takes a local rectangle and the
 * fraction of the texture's frame to show there, cuts away what a trimmed texture does not cover
 * and converts the rest to texture coordinates. Sizes are local units, before the object's scale.
 */
#include "platform/display/Image.hpp"

#include "platform/render/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0.0, texture ? texture->height() : 0.0),
      texture_(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
}

void Image::setTexture(std::shared_ptr<Texture> texture, bool readjust) {
    texture_ = std::move(texture);
    if (readjust) {
        readjustSize();
    }
}

void Image::readjustSize() {
    // Without a texture the current size stays.
    if (texture_) {
        setLocalSize(texture_->width(), texture_->height());
    }
}

void Image::setHorizontalTiling(double tileWidth, double offset) {
    // NaN, infinite, zero and negative widths all turn tiling off, so renderTiles() never divides
    // by zero.
    tileWidth_ = std::isfinite(tileWidth) && tileWidth > 0.0 ? tileWidth : 0.0;
    tileOffset_ = std::isfinite(offset) ? offset : 0.0;
}

void Image::setWidth(double value) {
    // With a grid the scale stays and the local size changes: a width of 200 at scale 2 gives
    // local width 100. At scale 0 no local size could reach the value, so the base handles it.
    if (scale9Grid_ && scaleX() != 0.0) {
        setLocalSize(value / std::abs(scaleX()), localHeight());
    } else {
        Quad::setWidth(value);
    }
}

void Image::setHeight(double value) {
    if (scale9Grid_ && scaleY() != 0.0) {
        setLocalSize(localWidth(), value / std::abs(scaleY()));
    } else {
        Quad::setHeight(value);
    }
}

void Image::render(Painter& painter) {
    if (!texture_) {
        return;
    }
    // The grid wins over tiling, and texCoords_ matters only when neither is set.
    if (scale9Grid_) {
        renderScale9(painter);
    } else if (tileWidth_ > 0.0) {
        renderTiles(painter);
    } else {
        renderPlain(painter, 0.0, 0.0, localWidth(), localHeight(), texCoords_.x, texCoords_.y,
                    texCoords_.right(), texCoords_.bottom());
    }
}

// Draws the part [fu0, fu1] x [fv0, fv1] of the texture's frame (fractions of its shown
// size) onto the local rectangle; a trimmed texture covers only part of its frame.
void Image::renderPlain(Painter& painter, double x0, double y0, double x1, double y1, double fu0,
                        double fv0, double fu1, double fv1) {
    const Texture& t = *texture_;
    double r0x = 0.0, r1x = 1.0, r0y = 0.0, r1y = 1.0; // region within the frame
    if (t.frame() && t.frame()->width > 0.0 && t.frame()->height > 0.0) {
        const Rectangle& f = *t.frame();
        // The frame's origin is relative to the region, so trimmed space on the left makes f.x
        // negative: with f.x -2, frame width 10 and region width 6, the region covers 0.2 to 0.8
        // of the frame.
        r0x = -f.x / f.width;
        r1x = (-f.x + t.region().width) / f.width;
        r0y = -f.y / f.height;
        r1y = (-f.y + t.region().height) / f.height;
    }
    const double cu0 = std::max(fu0, r0x), cu1 = std::min(fu1, r1x);
    const double cv0 = std::max(fv0, r0y), cv1 = std::min(fv1, r1y);
    // Nothing visible remains, or the requested range is empty or reversed. Passing this check
    // also means that fu1 > fu0 and r1x > r0x, and likewise for v, so the divisions below are
    // sound.
    if (cu1 <= cu0 || cv1 <= cv0 || fu1 <= fu0 || fv1 <= fv0) {
        return;
    }
    auto lerp = [](double a, double b, double f) { return a + (b - a) * f; };
    // The local edges move in with the cut: showing 0 to 1 on x 0 to 100, a region of 0.2 to 0.8
    // is drawn from 20 to 80.
    const double lx0 = lerp(x0, x1, (cu0 - fu0) / (fu1 - fu0));
    const double lx1 = lerp(x0, x1, (cu1 - fu0) / (fu1 - fu0));
    const double ly0 = lerp(y0, y1, (cv0 - fv0) / (fv1 - fv0));
    const double ly1 = lerp(y0, y1, (cv1 - fv0) / (fv1 - fv0));
    const Rectangle& uv = t.uvRect();
    // uvRect() spans the region and not the frame, so fractions are first made relative to the
    // region.
    const double u0 = uv.x + (cu0 - r0x) / (r1x - r0x) * uv.width;
    const double u1 = uv.x + (cu1 - r0x) / (r1x - r0x) * uv.width;
    const double v0 = uv.y + (cv0 - r0y) / (r1y - r0y) * uv.height;
    const double v1 = uv.y + (cv1 - r0y) / (r1y - r0y) * uv.height;
    const std::optional<Rectangle>& part = t.opaquePart();
    painter.drawQuad(lx0, ly0, lx1, ly1, u0, v0, u1, v1, t.base(), color(), 1.0, t.isOpaque(),
                     part ? &*part : nullptr);
}

void Image::renderScale9(Painter& painter) {
    const Rectangle& g = *scale9Grid_;
    const double tw = texture_->width(), th = texture_->height();
    // Both sizes are divisors for the texture fractions below.
    if (tw <= 0.0 || th <= 0.0) {
        return;
    }
    const double w = localWidth(), h = localHeight();
    double left = g.x, right = tw - g.right(), top = g.y, bottom = th - g.bottom();
    // Corners shrink together when the image is smaller than both of them.
    if (left + right > w && left + right > 0.0) {
        // With corners of 20 and 30 in a width of 25 the factor is 0.5, giving 10 and 15 and no
        // middle column.
        const double f = w / (left + right);
        left *= f;
        right *= f;
    }
    if (top + bottom > h && top + bottom > 0.0) {
        const double f = h / (top + bottom);
        top *= f;
        bottom *= f;
    }
    const double xs[4] = {0.0, left, w - right, w};
    const double ys[4] = {0.0, top, h - bottom, h};
    // Taken from the unshrunk grid, so shrunken corners still show their whole part of the
    // texture.
    const double us[4] = {0.0, g.x / tw, g.right() / tw, 1.0};
    const double vs[4] = {0.0, g.y / th, g.bottom() / th, 1.0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // A grid touching the texture's edge, or shrunken corners, leave columns or rows
            // without area.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) {
                continue;
            }
            renderPlain(painter, xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row],
                        us[col + 1], vs[row + 1]);
        }
    }
}

void Image::renderTiles(Painter& painter) {
    const double w = localWidth(), h = localHeight();
    // Starts at or left of 0 for either sign of offset: with tiles of 20, an offset of 30 gives
    // -10, and -30 gives 10, moved back to -10 below.
    double start = -std::fmod(tileOffset_, tileWidth_);
    if (start > 0.0) {
        start -= tileWidth_;
    }
    // A guard against absurd ratios of area to tile width.
    int guard = 0;
    for (double x = start; x < w && guard < 4096; x += tileWidth_, ++guard) {
        const double s0 = std::max(x, 0.0);
        const double s1 = std::min(x + tileWidth_, w);
        if (s1 <= s0) {
            continue;
        }
        // A cut tile shows only the matching fraction: a tile of 20 starting at -10 is drawn from
        // 0 with fractions 0.5 to 1.
        renderPlain(painter, s0, 0.0, s1, h, (s0 - x) / tileWidth_, 0.0, (s1 - x) / tileWidth_,
                    1.0);
    }
}

} // namespace platform
