#pragma once

#include "DrawContext.hpp"
#include "Raster.hpp"

namespace assetgen {

// Draws any entry of the name table by its style.
class ArtBook {
public:
    // Pixels per design unit at scale 1; the game shows a w-pixel texture w / 1.2 units wide.
    static constexpr double PIXELS_PER_UNIT = 1.2;

    static int pixels(double units, int scale);
    static Raster render(const TextureEntry& entry, int frame, int scale, const TextPainter& text);
    static void paint(const DrawContext& context);
};

} // namespace assetgen
