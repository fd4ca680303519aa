/*
 * Path builders that add a shape to the cairo context, painters that fill or stroke whatever path
 * is current, and colour arithmetic. A caller builds a path and then paints it, the context
 * carrying the path between the two calls. Painting consumes the path unless preserve is set, so
 * filling and then outlining one shape needs preserve on the first call.
 */
#include "DrawContext.hpp"

#include <cmath>
#include <cstdint>

namespace assetgen::draw {

void setColour(cairo_t* cr, const Colour& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Corners can't exceed half the shorter side: a 100 x 20 box asked for radius 30 gets 10,
    // which makes its ends half circles.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

// Draws a unit circle under a scaled matrix. Restoring the matrix leaves the path in place, so a
// later stroke keeps an even width. Neither radius may be zero, as cairo rejects a singular scale.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom,
                  bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(p);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r, const Colour& inner,
                const Colour& outer, bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void stroke(cairo_t* cr, const Colour& c, double width, bool preserve) {
    setColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    preserve ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double radius = i % 2 == 0 ? outer : inner;
        // Starts straight up and alternates outer and inner corners; five points give ten corners,
        // 36 degrees apart.
        double angle = rotation - M_PI / 2 + i * M_PI / points;
        double x = cx + radius * std::cos(angle);
        double y = cy + radius * std::sin(angle);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

Colour hsv(double hue, double saturation, double value, double alpha) {
    // Hue counts in turns and wraps both ways: -0.25 becomes 0.75, then 4.5, which is sector 4
    // with f 0.5.
    hue = std::fmod(std::fmod(hue, 1.0) + 1.0, 1.0) * 6;
    int sector = static_cast<int>(hue);
    double f = hue - sector;
    double p = value * (1 - saturation), q = value * (1 - saturation * f),
           t = value * (1 - saturation * (1 - f));
    switch (sector) {
    case 0:
        return {value, t, p, alpha};
    case 1:
        return {q, value, p, alpha};
    case 2:
        return {p, value, t, alpha};
    case 3:
        return {p, q, value, alpha};
    case 4:
        return {t, p, value, alpha};
    default:
        return {value, p, q, alpha};
    }
}

Colour nameColour(const std::string& name, double saturation, double value) {
    std::uint32_t hash = 2166136261u;
    // FNV-1a; unsigned char keeps bytes above 127 from being sign-extended into the hash.
    for (unsigned char c : name) {
        hash = (hash ^ c) * 16777619u;
    }
    return hsv((hash % 360) / 360.0, saturation, value);
}

} // namespace assetgen::draw
