#pragma once

#include "NameTable.hpp"
#include "TextPainter.hpp"

#include <cairo.h>

namespace assetgen {

// What a painter gets: a cairo context already scaled to design units, the canvas being
// entry.width x entry.height units.
struct DrawContext {
    cairo_t* cr;
    const TextureEntry& entry;
    int frame;
    const TextPainter& text;

    double width() const { return entry.width; }
    double height() const { return entry.height; }
};

// Shared drawing helpers of the painters.
namespace draw {
void setColour(cairo_t* cr, const Colour& c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path with a vertical gradient from top to bottom colour.
void fillVertical(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom,
                  bool preserve = false);
void fillRadial(cairo_t* cr, double cx, double cy, double r, const Colour& inner,
                const Colour& outer, bool preserve = false);
void stroke(cairo_t* cr, const Colour& c, double width, bool preserve = false);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0);
// A stable colour picked from a name, for variety between otherwise alike pictures.
Colour nameColour(const std::string& name, double saturation = 0.65, double value = 0.85);
Colour hsv(double hue, double saturation, double value, double alpha = 1.0);
} // namespace draw

} // namespace assetgen
