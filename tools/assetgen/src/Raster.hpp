#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// An owned ARGB32 cairo image surface.
class Raster {
public:
    Raster() = default;
    Raster(int width, int height);
    ~Raster();
    Raster(Raster&& other) noexcept;
    Raster& operator=(Raster&& other) noexcept;
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_surface_t* surface() const { return surface_; }

    // Smallest rectangle holding every pixel with alpha; an empty picture keeps one pixel.
    PixelRect opaqueBounds() const;
    void copyFrom(const Raster& source, const PixelRect& from, int toX, int toY);
    // Repeats the outermost pixels of `rect` one pixel outward on the sides asked for (as
    // a clamped texture edge reads), where the raster reaches.
    void extrudeEdges(const PixelRect& rect, bool left, bool top, bool right, bool bottom);
    // Whether every pixel of `rect` (cut to the raster) has full alpha.
    bool isOpaque(const PixelRect& rect) const;
    // The largest rectangle inside `rect` whose pixels, and the ring of pixels around each
    // that filtering reads (cut to the raster), all have full alpha; zero width if none.
    PixelRect largestOpaqueInside(const PixelRect& rect) const;
    void writePng(const std::string& path) const;

private:
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace assetgen
