#pragma once

#include "DrawContext.hpp"

#include <string>

namespace assetgen {

// Small pictograms (coin, paw, lock, arrows...) drawn into a square of the given size.
class SymbolPainter {
public:
    // plain: one colour (for symbols on buttons); otherwise the symbol's own colours.
    static bool draw(cairo_t* cr, const std::string& symbol, double cx, double cy, double size,
                     bool plain, const TextPainter& text);
    static void coin(cairo_t* cr, double cx, double cy, double r, double turn = 0);
    static void paw(cairo_t* cr, double cx, double cy, double size, const Colour& colour);
};

} // namespace assetgen
