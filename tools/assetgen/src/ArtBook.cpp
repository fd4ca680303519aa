/*
 * Turns one table entry into a finished picture: render sizes a raster for the scale, sets a
 * transform so that the painters work in design units, and paint offers the entry to one painter
 * after another.
 */
#include "ArtBook.hpp"

#include "CannonPainter.hpp"
#include "PetPainter.hpp"
#include "UiPainter.hpp"
#include "WorldPainter.hpp"

#include <cmath>

namespace assetgen {

int ArtBook::pixels(double units, int scale) {
    // Rounds to the nearest pixel, but never down to none: 33 units at scale 1 give 39.6, so 40.
    return std::max(1, static_cast<int>(std::lround(units * PIXELS_PER_UNIT * scale)));
}

Raster ArtBook::render(const TextureEntry& entry, int frame, int scale, const TextPainter& text) {
    Raster raster(pixels(entry.width, scale), pixels(entry.height, scale));
    cairo_t* cr = cairo_create(raster.surface());
    // Uses the rounded raster size, so the art reaches the exact edges: 40 / 33 here, not 1.2.
    cairo_scale(cr, static_cast<double>(raster.width()) / entry.width,
                static_cast<double>(raster.height()) / entry.height);
    paint(DrawContext{cr, entry, frame, text});
    cairo_destroy(cr);
    cairo_surface_flush(raster.surface());
    return raster;
}

void ArtBook::paint(const DrawContext& context) {
    // The first painter that returns true ends the chain, so order matters if two know one style.
    if (UiPainter::draw(context) || WorldPainter::draw(context) || PetPainter::draw(context) ||
        CannonPainter::draw(context)) {
        return;
    }
    // An unknown style still gives a readable placeholder.
    cairo_t* cr = context.cr;
    draw::roundedRect(cr, 1, 1, context.width() - 2, context.height() - 2, 6);
    draw::setColour(cr, draw::nameColour(context.entry.name));
    cairo_fill_preserve(cr);
    draw::stroke(cr, Colour::hex(0x202020), 2);
    TextStyle style;
    style.size = context.height() * 0.3;
    context.text.drawCentred(cr, context.entry.name, context.width() / 2, context.height() / 2,
                             context.width() - 6, style);
}

} // namespace assetgen
