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

std::vector<PixelBox> PixelGrid::surelyFilled(const Point (&corners)[4]) const {
    Point p[4];
    for (int i = 0; i < 4; ++i) {
        p[i] = {corners[i].x * scale + offsetX, corners[i].y * scale + offsetY};
    }
    const bool upright =
        (p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x) ||
        (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y);
    const auto [minX, maxX] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
    if (upright) {
        const auto [minY, maxY] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
        const double s = scale != 0.0 ? scale : 1.0;
        return {surelyFilled((minX - offsetX) / s, (minY - offsetY) / s, (maxX - offsetX) / s,
                             (maxY - offsetY) / s)};
    }
    // The quad's rows at a column line: where it crosses the edges.
    auto rowsAt = [&p](double x, double& low, double& high) {
        low = std::numeric_limits<double>::infinity();
        high = -low;
        for (int i = 0; i < 4; ++i) {
            const Point& a = p[i];
            const Point& b = p[(i + 1) % 4];
            if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) {
                continue;
            }
            const double y = a.x == b.x ? a.y : a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
            low = std::min({low, y, a.x == b.x ? b.y : y});
            high = std::max({high, y, a.x == b.x ? b.y : y});
        }
        return low <= high;
    };
    // Strips narrow enough that the slope of the flattest edge costs about a row each.
    double slope = 0.0;
    for (int i = 0; i < 4; ++i) {
        const double dx = std::abs(p[(i + 1) % 4].x - p[i].x);
        const double dy = std::abs(p[(i + 1) % 4].y - p[i].y);
        if (dx >= dy && dx > 0.0) {
            slope = std::max(slope, dy / dx);
        }
    }
    std::vector<PixelBox> boxes;
    // Columns [first, last] in strips of `stripWidth`.
    auto strips = [&](int first, int last, int stripWidth) {
        for (int column = first; column <= last; column += stripWidth) {
            const int end = std::min(column + stripWidth - 1, last);
            // Centres of the strip's outer columns, with slack either side.
            double lowLeft, highLeft, lowRight, highRight;
            if (!rowsAt(column + 0.5 - SLACK, lowLeft, highLeft) ||
                !rowsAt(end + 0.5 + SLACK, lowRight, highRight)) {
                continue;
            }
            // Convex: rows inside at both sides are inside all across.
            const double top = std::max(lowLeft, lowRight);
            const double bottom = std::min(highLeft, highRight);
            const int row0 = toPixel(std::ceil(top + SLACK - 0.5));
            const int row1 = toPixel(std::floor(bottom - SLACK - 0.5));
            if (row1 >= row0) {
                boxes.push_back({column, row0, end + 1, row1 + 1});
            }
        }
    };
    // Between the two inner corners the top and the bottom are one edge each: strips there
    // are as wide as lets the slope cost about a row each. Beyond them the sides close in,
    // and narrower strips follow them.
    double xs[4] = {p[0].x, p[1].x, p[2].x, p[3].x};
    std::sort(xs, xs + 4);
    auto columnAfter = [](double x) { return toPixel(std::ceil(x + SLACK - 0.5)); };
    auto columnBefore = [](double x) { return toPixel(std::floor(x - SLACK - 0.5)); };
    const int middleFirst = columnAfter(xs[1]), middleLast = columnBefore(xs[2]);
    const int middleWidth =
        slope > 0.0 ? std::clamp(static_cast<int>(1.5 / slope), 4, 1 << 20) : 1 << 20;
    auto sideWidth = [](double from, double to) {
        return std::max(4, static_cast<int>((to - from) / 8));
    };
    strips(columnAfter(xs[0]), std::min(middleFirst - 1, columnBefore(xs[3])),
           sideWidth(xs[0], xs[1]));
    strips(middleFirst, middleLast, middleWidth);
    strips(std::max(middleLast + 1, middleFirst), columnBefore(xs[3]), sideWidth(xs[2], xs[3]));
    return boxes;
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
