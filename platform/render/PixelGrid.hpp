#pragma once

#include "platform/display/Geometry.hpp"
#include "platform/render/PixelBox.hpp"

#include <vector>

namespace platform {

// How drawing units land on a target's pixels: pixel = unit * scale + offset, rows from
// the top. A pixel is drawn by a quad when its centre lies inside the quad.
struct PixelGrid {
    double scale = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
    int width = 1; // the target's pixels
    int height = 1;

    // Slack for rounding in the rasteriser, in pixels.
    static constexpr double SLACK = 1.0 / 16.0;

    PixelBox bounds() const { return {0, 0, width, height}; }
    // Every pixel an axis-aligned quad over the unit box may draw.
    PixelBox touched(double left, double top, double right, double bottom) const;
    // Only pixels the quad surely draws: their centres lie inside it with slack.
    PixelBox surelyFilled(double left, double top, double right, double bottom) const;
    // The same for a convex quad turned any way (corners in units, in drawing order):
    // boxes of pixels it surely draws, one per strip of columns where it is turned.
    std::vector<PixelBox> surelyFilled(const Point (&corners)[4]) const;
    // The pixels a scissor rectangle in units keeps, rounded as the GPU is given it.
    PixelBox scissor(const Rectangle& units) const;
    // A rectangle in units that `scissor` turns back into `box`.
    Rectangle toUnits(const PixelBox& box) const;
};

} // namespace platform
