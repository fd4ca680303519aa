/*
 * Draws the arrow from two path builders, the bent stem and the head, all measured as fractions of
 * the size. Each path is built twice: once for the ink, once for the fill.
 */
#include "BackSymbol.hpp"

#include <cmath>

namespace assetgen {

void BackSymbol::draw(cairo_t* cr, double cx, double cy, double s, const Colour& fill,
                      const Colour& ink) {
    const double r = s * 0.24;
    const double stem = s * 0.13;
    const double ax = cx + s * 0.02;
    const double ay = cy + s * 0.02;
    // The bend: from the lower left, round the right side, back to the upper left.
    const auto bend = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.26, ay + r);
        cairo_line_to(cr, ax, ay + r);
        // With y pointing down, going from a quarter turn to minus a quarter turn passes through
        // the right side.
        cairo_arc_negative(cr, ax, ay, r, M_PI / 2, -M_PI / 2);
        cairo_line_to(cr, cx - s * 0.08, ay - r);
    };
    const auto head = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.36, ay - r);
        cairo_line_to(cr, cx - s * 0.1, ay - r - s * 0.2);
        cairo_line_to(cr, cx - s * 0.1, ay - r + s * 0.2);
        cairo_close_path(cr);
    };
    // Both ink strokes come before both fills, so no dark line cuts the stem from the head. The
    // stem's ink is 0.1 s wider, which leaves 0.05 s showing on each side.
    bend();
    draw::stroke(cr, ink, stem + s * 0.1);
    head();
    draw::stroke(cr, ink, s * 0.1);
    bend();
    draw::stroke(cr, fill, stem);
    head();
    draw::setColour(cr, fill);
    cairo_fill(cr);
}

} // namespace assetgen
