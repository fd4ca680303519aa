/*
 * Draws the cannon's parts, its bunker and a meter with cairo, in design units.
 * CannonPainter::draw picks one function by the entry's style, and that function paints from back
 * to front, so later shapes cover earlier ones. Most shapes are filled with the path kept and then
 * outlined in the shared ink colour. The frame number is not used, so each frame of an entry looks
 * the same.
 */
#include "CannonPainter.hpp"

#include "CannonRig.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assetgen {

namespace {

const Colour INK = Colour::hex(0x1a1a22);
const Colour STEEL_LIGHT = Colour::hex(0xdfe4ee);
const Colour STEEL_DARK = Colour::hex(0x6a7286);

// Strokes the path that is current, so the fill before it must keep that path.
void outlined(cairo_t* cr, double width = 2) {
    draw::stroke(cr, INK, width);
}

void rivets(cairo_t* cr, double x0, double x1, double y, int count) {
    for (int i = 0; i < count; ++i) {
        // The first rivet sits on x0 and the last on x1: 9 rivets from 40 to 160 are 15 apart. The
        // max() avoids dividing by zero when there is one rivet, which then sits on x0.
        draw::circle(cr, x0 + (x1 - x0) * i / std::max(1, count - 1), y, 2.6);
    }
    draw::setColour(cr, Colour::hex(0x3a4050));
    cairo_fill(cr);
}

void hazardStripes(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // Clipping uses up the path, so the rectangle is added again for the yellow ground. The clip
    // trims the slanted stripes at the ends, and cairo_restore lifts it for later drawing.
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    draw::setColour(cr, Colour::hex(0xffc020));
    cairo_fill(cr);
    // Starts one height to the left, so that the slant leaves no gap at the left end. A dark
    // stripe is 0.6 h wide and the step is 1.2 h, so dark and yellow are equally wide: 8.4 each
    // for a height of 14.
    for (double sx = x - h; sx < x + w; sx += h * 1.2) {
        cairo_move_to(cr, sx, y + h);
        cairo_line_to(cr, sx + h * 0.6, y + h);
        cairo_line_to(cr, sx + h * 1.2, y);
        cairo_line_to(cr, sx + h * 0.6, y);
        cairo_close_path(cr);
    }
    draw::setColour(cr, INK);
    cairo_fill(cr);
    cairo_restore(cr);
}

void building(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    // bunker: sloped walls, a roof slot for the gun, a door and a light
    cairo_move_to(cr, 12, h - 2);
    cairo_line_to(cr, 30, 14);
    cairo_line_to(cr, w - 30, 14);
    cairo_line_to(cr, w - 12, h - 2);
    cairo_close_path(cr);
    draw::fillVertical(cr, 14, h, Colour::hex(0x8a96ae), Colour::hex(0x4a5268), true);
    outlined(cr, 3);
    cairo_rectangle(cr, 24, 2, w - 48, 16);
    draw::fillVertical(cr, 2, 18, STEEL_LIGHT, STEEL_DARK, true);
    outlined(cr, 2.5);
    cairo_rectangle(cr, w / 2 - 58, 4, 116, 10);
    draw::setColour(cr, Colour::hex(0x14161c));
    cairo_fill(cr);
    hazardStripes(cr, 28, h - 30, w - 56, 14);
    // The stripes leave no path behind, so the same rectangle is built again for the outline.
    cairo_rectangle(cr, 28, h - 30, w - 56, 14);
    outlined(cr, 2);
    rivets(cr, 40, w - 40, 30, 9);
    // door and window
    draw::roundedRect(cr, w / 2 - 22, h - 96, 44, 62, 8);
    draw::fillVertical(cr, h - 96, h - 34, Colour::hex(0x5a6278), Colour::hex(0x2a3040), true);
    outlined(cr, 2);
    draw::circle(cr, w / 2 + 12, h - 64, 3);
    draw::setColour(cr, Colour::hex(0xffc020));
    cairo_fill(cr);
    for (double side : {-1.0, 1.0}) {
        // Subtracting half the window's width of 32 centres the two windows 62 units left and
        // right of the middle.
        draw::roundedRect(cr, w / 2 + side * 62 - 16, h - 100, 32, 26, 5);
        draw::fillVertical(cr, h - 100, h - 74, Colour::hex(0xbfe8ff), Colour::hex(0x4a90c8), true);
        outlined(cr, 2);
    }
    // warning light
    draw::circle(cr, w - 44, 40, 7);
    draw::fillRadial(cr, w - 46, 38, 8, Colour::hex(0xffe0a0), Colour::hex(0xe04020), true);
    outlined(cr, 1.5);
}

void door(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    draw::roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 4);
    draw::fillVertical(cr, 0, h, STEEL_LIGHT, STEEL_DARK, true);
    outlined(cr, 2);
    hazardStripes(cr, 6, h / 2 - 3, w - 12, 6);
    rivets(cr, 8, w - 8, 5, 6);
}

// Uses fixed coordinates, not the entry's size. The hinge disc reaches down to y = 84 before its
// outline, so a smaller entry would cut it off.
void arm(const DrawContext& c) {
    cairo_t* cr = c.cr;
    // hydraulic strut from the hinge (40, 73) up to its head at the top
    draw::roundedRect(cr, 33, 4, 14, 72, 6);
    draw::fillVertical(cr, 0, 76, Colour::hex(0xffd040), Colour::hex(0xc08010), true);
    outlined(cr, 2);
    // The rod is painted over the sleeve and starts 4 units above it, so it seems to slide out at
    // the top.
    draw::roundedRect(cr, 36, 0, 8, 40, 3);
    cairo_pattern_t* p = cairo_pattern_create_linear(36, 0, 44, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.96, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.5, 0.54, 0.62);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so dropping ours here frees it later and
    // not too early.
    cairo_pattern_destroy(p);
    outlined(cr, 1.5);
    draw::circle(cr, 40, 73, 11);
    draw::fillVertical(cr, 62, 84, STEEL_LIGHT, STEEL_DARK, true);
    outlined(cr, 2);
    draw::circle(cr, 40, 73, 4);
    draw::setColour(cr, INK);
    cairo_fill(cr);
}

void pin(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    draw::circle(cr, w / 2, h / 2, w * 0.42);
    draw::fillRadial(cr, w * 0.4, h * 0.4, w * 0.6, STEEL_LIGHT, STEEL_DARK, true);
    outlined(cr, 2);
    cairo_move_to(cr, w / 2 - 5, h / 2);
    cairo_line_to(cr, w / 2 + 5, h / 2);
    draw::stroke(cr, INK, 2.5);
}

// The level sets the finish, the barrel's thickness at the muzzle and the number of bands and
// stars. The barrel's half height there is 20 + 1.5 per level: 21.5 at level 1, and 26 at level 4,
// as much as at the breech.
void gun(const DrawContext& c, int level) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height(), cy = h / 2;
    struct Finish {
        Colour light, dark, band;
    };
    const Finish finishes[] = {
        {Colour::hex(0xc8ccd8), Colour::hex(0x505868), Colour::hex(0x8a6a3a)},
        {Colour::hex(0xf0c890), Colour::hex(0x8a5a24), Colour::hex(0x404040)},
        {Colour::hex(0xff8a70), Colour::hex(0x8a2018), Colour::hex(0xffd040)},
        {Colour::hex(0x9ae8ff), Colour::hex(0x1a4a9a), Colour::hex(0x60ffd0)},
    };
    // Keeps the index within the four finishes: level 0 takes the first and level 7 the last. The
    // loops below use the level as given, so level 0 has no bands or stars.
    const Finish& f = finishes[std::clamp(level, 1, 4) - 1];
    // breech block around the pivot (71, 40), barrel widening to a muzzle at the right
    cairo_move_to(cr, 40, cy - 26);
    cairo_line_to(cr, w - 34, cy - 20 - level * 1.5);
    cairo_line_to(cr, w - 34, cy + 20 + level * 1.5);
    cairo_line_to(cr, 40, cy + 26);
    cairo_close_path(cr);
    draw::fillVertical(cr, cy - 28, cy + 28, f.light, f.dark, true);
    outlined(cr, 2.5);
    draw::roundedRect(cr, w - 40, cy - 30, 36, 60, 8);
    draw::fillVertical(cr, cy - 30, cy + 30, f.light, f.dark, true);
    outlined(cr, 2.5);
    draw::ellipse(cr, w - 6, cy, 5, 22);
    draw::setColour(cr, INK);
    cairo_fill(cr);
    // Painted after the barrel, to cover its square left end at x = 40.
    draw::roundedRect(cr, 6, cy - 32, 62, 64, 14);
    draw::fillVertical(cr, cy - 32, cy + 32, f.light.shaded(0.9), f.dark.shaded(0.8), true);
    outlined(cr, 2.5);
    for (int i = 0; i < level; ++i) {
        // Bands start at 100, 132, 164 and 196 for level 4, so the entry must be wide enough for
        // the last one to end at 206 before the muzzle, which starts at w - 40.
        double x = 100 + i * 32;
        cairo_rectangle(cr, x, cy - 26, 10, 52);
        draw::setColour(cr, f.band);
        cairo_fill_preserve(cr);
        outlined(cr, 1.5);
    }
    // level stars on the breech
    for (int i = 0; i < level; ++i) {
        draw::star(cr, 20 + i * 12, cy, 5, 2.2, 5);
    }
    draw::setColour(cr, Colour::hex(0xffe060));
    cairo_fill(cr);
    cairo_move_to(cr, 70, cy - 18);
    cairo_line_to(cr, w - 40, cy - 14);
    draw::stroke(cr, Colour{1, 1, 1, 0.45}, 3);
}

void meterBackground(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    draw::roundedRect(cr, 2, 2, w - 4, h - 4, 12);
    draw::setColour(cr, Colour::hex(0x14182a));
    cairo_fill_preserve(cr);
    draw::stroke(cr, Colour::hex(0xffffff), 3);
    draw::roundedRect(cr, 12, 12, w - 24, h - 24, 6);
    // The gradient runs over the inner panel only: red at the top, yellow at 45 percent, green at
    // the bottom.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 12, 0, h - 12);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.2, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 1.0, 0.85, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.8, 0.3);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Seven ticks split the inner height into eighths; with h = 184 the panel is 160 high and the
    // ticks are 20 apart, from 32 to 152. The ends need none, as the panel's edges mark them.
    for (int i = 1; i < 8; ++i) {
        double y = 12 + (h - 24) * i / 8;
        cairo_move_to(cr, 12, y);
        cairo_line_to(cr, 20, y);
    }
    draw::stroke(cr, Colour{0, 0, 0, 0.5}, 1.5);
}

void meterBar(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, 2, 2);
    // This point lies 10 units further in than the corners, which cuts a notch into the left side.
    cairo_line_to(cr, 12, h / 2);
    cairo_line_to(cr, 2, h - 2);
    cairo_line_to(cr, w - 2, h - 2);
    cairo_line_to(cr, w - 2, 2);
    cairo_close_path(cr);
    draw::fillVertical(cr, 0, h, Colour::hex(0xffffff), Colour::hex(0xb8c0d0), true);
    draw::stroke(cr, INK, 2);
}

} // namespace

// Returns false before anything is drawn when the style is not one of these, so the caller can go
// on to another way of drawing.
bool CannonPainter::draw(const DrawContext& c) {
    const std::string& style = c.entry.style;
    if (style == "cannonbuilding") {
        building(c);
    } else if (style == "cannondoor") {
        door(c);
    } else if (style == "cannonarm") {
        arm(c);
    } else if (style == "cannonpin") {
        pin(c);
    } else if (style == "cannongun") {
        // The entry's text holds the level as a number; atoi gives 0 when it doesn't start with
        // one, which gun() draws in the first finish.
        gun(c, std::atoi(c.entry.text.c_str()));
    } else if (style == "meterbg") {
        meterBackground(c);
    } else if (style == "meterbar") {
        meterBar(c);
    } else {
        return false;
    }
    return true;
}

} // namespace assetgen
