#pragma once

#include "DrawContext.hpp"

namespace assetgen {

// The back control's pictogram: an arrow that turns round and points back to the left,
// unlike the plain arrows of the carousels and the next steps.
class BackSymbol {
public:
    static void draw(cairo_t* cr, double cx, double cy, double size, const Colour& fill,
                     const Colour& ink);
};

} // namespace assetgen
