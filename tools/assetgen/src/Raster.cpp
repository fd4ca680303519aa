/*
 * Wraps a cairo image surface and works on its pixels directly: it measures and tests alpha,
 * copies blocks, widens edges and saves PNG files. Pixels are read as 32-bit words whose top byte
 * is alpha, row by row with cairo's stride, which may be wider than the picture. Methods that
 * touch pixels flush the surface first so that pending drawing is in memory, and those that write
 * mark it dirty afterwards so that cairo does not go on using what it cached. One Raster owns one
 * surface, and moving hands it over.
 */
#include "Raster.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace assetgen {

Raster::Raster(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), width_(width),
      height_(height) {
    // Cairo reports a failed creation through the status of the returned surface and not through a
    // null pointer.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a surface");
    }
}

Raster::~Raster() {
    if (surface_ != nullptr) {
        cairo_surface_destroy(surface_);
    }
}

// The source keeps its size but loses its surface, so afterwards it may only be destroyed or
// assigned to.
Raster::Raster(Raster&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)), width_(other.width_),
      height_(other.height_) {}

Raster& Raster::operator=(Raster&& other) noexcept {
    if (this != &other) {
        if (surface_ != nullptr) {
            cairo_surface_destroy(surface_);
        }
        surface_ = std::exchange(other.surface_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

PixelRect Raster::opaqueBounds() const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // The limits start inside out, so the first pixel with alpha sets all four, and maxX still at
    // -1 means none was found. Columns 3 to 7 give a width of 7 - 3 + 1 = 5.
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) {
            if ((row[x] >> 24) != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        return {0, 0, 1, 1};
    }
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

PixelRect Raster::largestOpaqueInside(const PixelRect& rect) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // Clamping makes a neighbour beyond the raster read as the nearest edge pixel, so pixels on
    // the border are not ruled out for lack of neighbours.
    auto solid = [&](int x, int y) {
        x = std::clamp(x, 0, width_ - 1);
        y = std::clamp(y, 0, height_ - 1);
        return (reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24) == 0xFF;
    };
    const int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + rect.width, width_);
    const int y1 = std::min(rect.y + rect.height, height_);
    if (x1 <= x0 || y1 <= y0) {
        return {};
    }
    const int columns = x1 - x0;
    // Per column, how many pixels up from this row are deep (solid with all neighbours);
    // the largest rectangle under that skyline, row by row.
    std::vector<int> depth(static_cast<std::size_t>(columns), 0);
    std::vector<int> stack;
    PixelRect best;
    long bestArea = 0;
    for (int y = y0; y < y1; ++y) {
        for (int c = 0; c < columns; ++c) {
            const int x = x0 + c;
            bool deep = true;
            for (int dy = -1; dy <= 1 && deep; ++dy) {
                for (int dx = -1; dx <= 1 && deep; ++dx) {
                    deep = solid(x + dx, y + dy);
                }
            }
            depth[static_cast<std::size_t>(c)] = deep ? depth[static_cast<std::size_t>(c)] + 1 : 0;
        }
        stack.clear();
        // The stack holds columns of rising depth. A column is popped when a depth no greater than
        // its own arrives, and its rectangle then reaches from just after the column below it on
        // the stack to just before c. Depths 2, 3, 1 give 3 x 1 = 3 for the middle column and then
        // 2 x 2 = 4, which wins. The extra turn at c == columns has depth 0 and empties the stack.
        for (int c = 0; c <= columns; ++c) {
            const int h = c < columns ? depth[static_cast<std::size_t>(c)] : 0;
            while (!stack.empty() && depth[static_cast<std::size_t>(stack.back())] >= h) {
                const int top = depth[static_cast<std::size_t>(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const long area = static_cast<long>(top) * (c - left);
                if (area > bestArea) {
                    bestArea = area;
                    // y is the bottom row of the rectangle, so its top row is y - top + 1.
                    best = {x0 + left, y - top + 1, c - left, top};
                }
            }
            if (c < columns) {
                stack.push_back(c);
            }
        }
    }
    return best;
}

// Copies whole pixel words, alpha included, so the target is replaced and not blended. Nothing is
// clipped: the caller must keep both rectangles inside their rasters.
void Raster::copyFrom(const Raster& source, const PixelRect& from, int toX, int toY) {
    cairo_surface_flush(source.surface_);
    cairo_surface_flush(surface_);
    const unsigned char* src = cairo_image_surface_get_data(source.surface_);
    unsigned char* dst = cairo_image_surface_get_data(surface_);
    const int srcStride = cairo_image_surface_get_stride(source.surface_);
    const int dstStride = cairo_image_surface_get_stride(surface_);
    for (int row = 0; row < from.height; ++row) {
        const auto* s =
            reinterpret_cast<const std::uint32_t*>(src + (from.y + row) * srcStride) + from.x;
        auto* d = reinterpret_cast<std::uint32_t*>(dst + (toY + row) * dstStride) + toX;
        std::copy(s, s + from.width, d);
    }
    cairo_surface_mark_dirty(surface_);
}

void Raster::writePng(const std::string& path) const {
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path);
    }
}

void Raster::extrudeEdges(const PixelRect& rect, bool left, bool top, bool right, bool bottom) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    auto at = [&](int x, int y) -> std::uint32_t& {
        return reinterpret_cast<std::uint32_t*>(data + y * stride)[x];
    };
    const int x0 = rect.x, y0 = rect.y;
    const int x1 = rect.x + rect.width - 1, y1 = rect.y + rect.height - 1;
    // Columns first, rows after over the widened span, so the corners are filled too.
    for (int y = y0; y <= y1; ++y) {
        if (left && x0 > 0) {
            at(x0 - 1, y) = at(x0, y);
        }
        if (right && x1 + 1 < width_) {
            at(x1 + 1, y) = at(x1, y);
        }
    }
    // The same tests as above, so the rows include the added columns only where these were
    // written.
    const int from = left && x0 > 0 ? x0 - 1 : x0;
    const int to = right && x1 + 1 < width_ ? x1 + 1 : x1;
    for (int x = from; x <= to; ++x) {
        if (top && y0 > 0) {
            at(x, y0 - 1) = at(x, y0);
        }
        if (bottom && y1 + 1 < height_) {
            at(x, y1 + 1) = at(x, y1);
        }
    }
    cairo_surface_mark_dirty(surface_);
}

// A rectangle that is empty after cutting counts as opaque, since no pixel is found that fails.
bool Raster::isOpaque(const PixelRect& rect) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + rect.width, width_),
              y1 = std::min(rect.y + rect.height, height_);
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = x0; x < x1; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

} // namespace assetgen
