#include "platform/render/PixelGrid.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Clamped far outside any target, so huge quads do not overflow an int.
int toPixel(double value) {
    constexpr double LIMIT = 1 << 28;
    return static_cast<int>(std::clamp(value, -LIMIT, LIMIT));
}

} // namespace

PixelBox PixelGrid::touched(double left, double top, double right, double bottom) const {
    // Centres i + 0.5 inside (edge - slack, edge + slack).
    const double x0 = left * scale + offsetX, x1 = right * scale + offsetX;
    const double y0 = top * scale + offsetY, y1 = bottom * scale + offsetY;
    return {toPixel(std::floor(std::min(x0, x1) - SLACK - 0.5) + 1),
            toPixel(std::floor(std::min(y0, y1) - SLACK - 0.5) + 1),
            toPixel(std::ceil(std::max(x0, x1) + SLACK - 0.5)),
            toPixel(std::ceil(std::max(y0, y1) + SLACK - 0.5))};
}

PixelBox PixelGrid::surelyFilled(double left, double top, double right, double bottom) const {
    const double x0 = left * scale + offsetX, x1 = right * scale + offsetX;
    const double y0 = top * scale + offsetY, y1 = bottom * scale + offsetY;
    // Centres i + 0.5 in [low + slack, high - slack].
    return {toPixel(std::ceil(std::min(x0, x1) + SLACK - 0.5)),
            toPixel(std::ceil(std::min(y0, y1) + SLACK - 0.5)),
            toPixel(std::floor(std::max(x0, x1) - SLACK - 0.5) + 1),
            toPixel(std::floor(std::max(y0, y1) - SLACK - 0.5) + 1)};
}

PixelBox PixelGrid::scissor(const Rectangle& units) const {
    return {toPixel(std::lround(units.x * scale + offsetX)),
            toPixel(std::lround(units.y * scale + offsetY)),
            toPixel(std::lround(units.right() * scale + offsetX)),
            toPixel(std::lround(units.bottom() * scale + offsetY))};
}

Rectangle PixelGrid::toUnits(const PixelBox& box) const {
    const double s = scale > 0.0 ? scale : 1.0;
    return {(box.left - offsetX) / s, (box.top - offsetY) / s, (box.right - box.left) / s,
            (box.bottom - box.top) / s};
}

} // namespace platform
