/*
 * Paints one picture of the game world into a cairo context, chosen by the entry's style.
 * WorldPainter::draw reads a planet number from the entry's text, then paints the simplest styles
 * itself and hands the others to a helper, which takes its colours from theme where the planet
 * matters. Scattered details such as pebbles, stars and trees are placed by hashNoise instead of a
 * random generator, so the same entry gives the same layout on each run. Animated styles work out
 * their pose from the frame number alone, and the helpers here keep no state between calls, so
 * frames can be painted in any order.
 */
#include "WorldPainter.hpp"

#include "SymbolPainter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assetgen {

namespace {

const Colour INK = Colour::hex(0x1a1a22);
const Colour WHITE = Colour::hex(0xffffff);

// One planet's palette. theme fills it by position, so the order of these fields has to match the
// order of the colours in each of its return lists; swapping two fields here still builds but
// recolours every planet.
struct PlanetTheme {
    Colour skyTop, skyBottom;
    Colour far, nearHill;
    Colour soil, soilDark, surface, surfaceLight;
    Colour spike;
};

// A number without a case of its own, such as 0 or 9, gets the meadow colours of planet 1, so
// there is a palette for any input.
PlanetTheme theme(int planet) {
    switch (planet) {
    case 2: // red desert
        return {Colour::hex(0xe88a5a), Colour::hex(0xffd7a0), Colour::hex(0xb85a3a),
                Colour::hex(0xd0703f), Colour::hex(0xa0482a), Colour::hex(0x6e2c18),
                Colour::hex(0xe8a050), Colour::hex(0xffc878), Colour::hex(0xd8d0c0)};
    case 3: // ice
        return {Colour::hex(0x3a70b8), Colour::hex(0xbfe6ff), Colour::hex(0x8ab8e0),
                Colour::hex(0xb8dcf4), Colour::hex(0x5a88b0), Colour::hex(0x30587a),
                Colour::hex(0xeaf8ff), Colour::hex(0xffffff), Colour::hex(0x9fe8ff)};
    case 4: // violet crystal world
        return {Colour::hex(0x1a0838), Colour::hex(0x7a3aa8), Colour::hex(0x4a2078),
                Colour::hex(0x6a30a0), Colour::hex(0x4a2a68), Colour::hex(0x28143e),
                Colour::hex(0x40e0b0), Colour::hex(0x90ffd8), Colour::hex(0xff70e0)};
    default: // green meadow
        return {Colour::hex(0x5ab0f0), Colour::hex(0xcdeeff), Colour::hex(0x8fc8a0),
                Colour::hex(0x68b85a), Colour::hex(0x9a6a3a), Colour::hex(0x6a4422),
                Colour::hex(0x58c040), Colour::hex(0x98e070), Colour::hex(0xc8ccd8)};
    }
}

// "p:i" -> planet and index
void planetAndIndex(const std::string& text, int& planet, int& index) {
    // atoi stops at the first character that is not part of a number, so "3:5" gives planet 3 here
    // and index 5 from behind the colon. Text without a colon gives index 0, and text that doesn't
    // start with a number gives planet 0, which the clamp lifts to 1. The index is passed on
    // unclamped; tile treats one it doesn't know as an empty cell.
    planet = std::atoi(text.c_str());
    std::size_t colon = text.find(':');
    index = colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
    planet = std::clamp(planet, 1, 4);
}

// Turns two integers into a fixed value from 0 to 1, both ends included. The multiplications are
// unsigned because they overflow on purpose and unsigned wrapping is well defined. Swapping the
// arguments gives a second value for the same pair, which callers use to get separate x and y
// positions; only when both arguments are equal do the two coincide.
double hashNoise(int a, int b) {
    unsigned h = static_cast<unsigned>(a) * 73856093u ^ static_cast<unsigned>(b) * 19349663u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h >> 8) & 0xFFFF) / 65535.0;
}

// Fills a rectangle with soil and strews seven dark pebbles over it. Only the pebbles' centres are
// kept within the rectangle, so one near an edge can lap over it; a caller with a tighter shape
// has to set a clip first, as the slope tile does.
void soil(cairo_t* cr, const PlanetTheme& t, double x, double y, double w, double h, int seed) {
    cairo_rectangle(cr, x, y, w, h);
    draw::fillVertical(cr, y, y + h, t.soil, t.soilDark);
    for (int i = 0; i < 7; ++i) {
        double px = x + hashNoise(seed, i) * w, py = y + hashNoise(i, seed) * h;
        draw::ellipse(cr, px, py, 3 + 3 * hashNoise(seed + i, 3), 2 + 2 * hashNoise(i, seed + 5));
        draw::setColour(cr, t.soilDark.shaded(0.8));
        cairo_fill(cr);
    }
}

// Draws the upright picture and turns all of it by the given angle, in radians and clockwise on
// screen. The turn is about (29, 29), the middle of the 2 to 56 span of the base plate, so the row
// keeps that span in each direction. At -pi/2 the plate, at y 46 to 56 when upright, lands at x 46
// to 56 with the points to its left; at pi it lands at y 2 to 12 with the points below.
void spikes(cairo_t* cr, const PlanetTheme& t, double angle) {
    cairo_save(cr);
    cairo_translate(cr, 29, 29);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -29, -29);
    // four spikes standing on a base plate along the bottom, pointing up
    cairo_rectangle(cr, 2, 46, 54, 10);
    draw::fillVertical(cr, 46, 56, t.soil, t.soilDark, true);
    draw::stroke(cr, INK, 1.5);
    for (int i = 0; i < 4; ++i) {
        double x0 = 2 + i * 13.5;
        cairo_move_to(cr, x0, 47);
        cairo_line_to(cr, x0 + 6.75, 6);
        cairo_line_to(cr, x0 + 13.5, 47);
        cairo_close_path(cr);
        // The shading runs from the left to the right foot of each single spike, so the pattern
        // has to be made anew for each one. It is set under the rotated matrix and therefore turns
        // with the spike.
        cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x0 + 13.5, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, t.spike.r, t.spike.g, t.spike.b);
        Colour d = t.spike.shaded(0.55);
        cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        draw::stroke(cr, INK, 1.5);
    }
    cairo_restore(cr);
}

void tile(const DrawContext& c) {
    int planet, index;
    planetAndIndex(c.entry.text, planet, index);
    const PlanetTheme t = theme(planet);
    cairo_t* cr = c.cr;
    const double s = 56;
    switch (index) {
    case 1: // ground: solid soil all round
        // The seed joins planet and cell kind, such as 21 for the ground of planet 2 and 22 for
        // its floor, so these tiles don't all show the same pebbles.
        soil(cr, t, 0, 0, s, s, planet * 10 + 1);
        break;
    case 2: // floor: soil with the planet's surface on top
        soil(cr, t, 0, 0, s, s, planet * 10 + 2);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, s, 0);
        cairo_line_to(cr, s, 14);
        // Walks back from right to left along a jagged lower edge, at y 14 for even i and 19 for
        // odd i. Both ends, i = 6 and i = 0, are even, so the surface meets that of a neighbouring
        // floor tile at the same height.
        for (int i = 6; i >= 0; --i) {
            cairo_line_to(cr, i * s / 6, 14 + ((i % 2) ? 5 : 0));
        }
        cairo_close_path(cr);
        draw::fillVertical(cr, 0, 18, t.surfaceLight, t.surface, true);
        draw::stroke(cr, t.surface.shaded(0.5), 1.2);
        break;
    case 3: // slope: falls from top-left to bottom-right
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, s, s);
        cairo_line_to(cr, 0, s);
        cairo_close_path(cr);
        cairo_save(cr);
        // soil paints a full square, so the triangle has to be the clip while it runs. The save
        // and restore around it are what lift the clip again before the surface band is drawn.
        cairo_clip_preserve(cr);
        soil(cr, t, 0, 0, s, s, planet * 10 + 3);
        cairo_restore(cr);
        // The current path is not part of what cairo_restore brings back, so it is cleared here to
        // keep leftovers out of the surface band.
        cairo_new_path(cr);
        // The band follows the slope and measures 10 units both down the left side and along the
        // bottom, so it lines up where slope tiles meet corner to corner.
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, s, s);
        cairo_line_to(cr, s - 10, s);
        cairo_line_to(cr, 0, 10);
        cairo_close_path(cr);
        draw::setColour(cr, t.surface);
        cairo_fill_preserve(cr);
        draw::stroke(cr, t.surface.shaded(0.5), 1.2);
        break;
    case 5: // spikes facing left
        spikes(cr, t, -M_PI / 2);
        break;
    case 6: // spikes facing up
        spikes(cr, t, 0);
        break;
    case 7: // spikes hanging down
        spikes(cr, t, M_PI);
        break;
    case 4: // coin cell: never drawn; a faint coin marks it
        SymbolPainter::coin(cr, s / 2, s / 2, 10);
        break;
    case 8: // bonus cell: never drawn
        SymbolPainter::draw(cr, "star", s / 2, s / 2, 26, false, c.text);
        break;
    default: // empty cell: never drawn
        break;
    }
}

void sky(const DrawContext& c, int planet) {
    const PlanetTheme t = theme(planet);
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    cairo_rectangle(cr, 0, 0, w, h);
    draw::fillVertical(cr, 0, h, t.skyTop, t.skyBottom);
    if (planet == 2 || planet == 1) {
        // a sun
        Colour sun = planet == 1 ? Colour::hex(0xfff6a0) : Colour::hex(0xfff0d0);
        // The same colour with zero opacity, so the halo only grows fainter towards its rim and
        // doesn't shift towards another colour on the way.
        Colour clear = sun;
        clear.a = 0;
        draw::circle(cr, w * 0.8, h * 0.2, 90);
        draw::fillRadial(cr, w * 0.8, h * 0.2, 90, sun, clear);
        draw::circle(cr, w * 0.8, h * 0.2, 34);
        draw::setColour(cr, sun);
        cairo_fill(cr);
    } else {
        for (int i = 0; i < 80; ++i) {
            // Stars are kept to the upper 70 percent of the sky, with radii from 0.6 to 2. The
            // loop index is one of the hash arguments, so each star gets its own place, and the
            // planet is the other, so planets 3 and 4 have different skies.
            draw::circle(cr, hashNoise(planet, i) * w, hashNoise(i, planet) * h * 0.7,
                         0.6 + 1.4 * hashNoise(i, i + planet));
            draw::setColour(cr, Colour{1, 1, 1, planet == 4 ? 0.9 : 0.5});
            cairo_fill(cr);
        }
        Colour moon = planet == 4 ? Colour::hex(0xffb0f0) : Colour::hex(0xf0f8ff);
        draw::circle(cr, w * 0.2, h * 0.22, 40);
        // The gradient's centre lies a little up and left of the disc's centre, which puts the
        // light on that side of the moon.
        draw::fillRadial(cr, w * 0.19, h * 0.2, 44, moon, moon.shaded(0.7));
    }
}

// Hills whose outline repeats after exactly `w` so the strip tiles sideways.
void hills(cairo_t* cr, double w, double h, double base, double amplitude, int waves,
           const Colour& top, const Colour& bottom, double phase, bool peaks) {
    // Gives the height of the outline at step i of 200. Both formulas repeat when a grows by 2 pi:
    // the rounded one is built from sin(a) and sin(3a), and the peaked one takes the absolute
    // value of sin(a / 2). As waves is a whole number, step 200 therefore returns to the height of
    // step 0, which is what lets the strip tile. Both also stay between base - amplitude and base.
    // The cube narrows the peaks and leaves wide, flat valleys.
    auto ridge = [&](int i) {
        double a = 2 * M_PI * waves * i / 200 + phase;
        return peaks ? base - amplitude * std::pow(std::abs(std::sin(a / 2)), 3)
                     : base - amplitude * (0.5 + 0.35 * std::sin(a) + 0.15 * std::sin(3 * a));
    };
    cairo_move_to(cr, 0, h);
    for (int i = 0; i <= 200; ++i) {
        cairo_line_to(cr, w * i / 200, ridge(i));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    draw::fillVertical(cr, base - amplitude, h, top, bottom);
    // outline the ridge only, so the strip's ends meet without a seam
    for (int i = 0; i <= 200; ++i) {
        i == 0 ? cairo_move_to(cr, 0, ridge(0)) : cairo_line_to(cr, w * i / 200, ridge(i));
    }
    draw::stroke(cr, bottom.shaded(0.6), 2);
}

void strip(const DrawContext& c, int planet, bool nearLayer) {
    const PlanetTheme t = theme(planet);
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    if (!nearLayer) {
        // The game raises this strip by 220 units on planet 1 and 140 on planets 3 and 4 over
        // a 540-unit world; the ridge is placed so the hills stand 170 to 310 units down the
        // world on every planet.
        const double raise = planet == 1 ? 220 : planet == 2 ? 0 : 140;
        // top is where the strip's upper edge sits in the world, so 310 - top turns the world
        // depth of the valleys into a height within the strip. For a strip 400 high on planet 3,
        // top is 540 - 400 + 2 - 140 = 2, the base is 308 and the ridge runs between 168 and 308.
        const double top = 540 - h + 2 - raise;
        hills(cr, w, h, 310 - top, 140, planet == 3 || planet == 2 ? 4 : 3, t.far.shaded(1.15),
              t.far, 0.3 * planet, planet == 3 || planet == 4);
        // fade out the bottom edge, which may show above the midground
        cairo_save(cr);
        // This operator erases what is already painted in proportion to the opacity of the source.
        // The pattern's black is never seen: it removes nothing at h - 70 and everything at h. The
        // restore below puts the normal operator back, without which later drawing on this context
        // would erase as well.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, h - 70, 0, h);
        cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
        cairo_rectangle(cr, 0, h - 70, w, 70);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
        cairo_restore(cr);
    } else {
        // The ridge stays between 8 and 30 percent of the strip's height. The lower colour,
        // nearHill shaded by 0.8, is also the first colour of the midgroundfill style, so the two
        // have to be changed together or a line shows where they meet.
        hills(cr, w, h, h * 0.3, h * 0.22, 5, t.nearHill.shaded(1.1), t.nearHill.shaded(0.8),
              1.1 * planet, planet == 4);
        // a few trees, rocks or crystals along the strip
        for (int i = 0; i < 6; ++i) {
            // Each of the six objects gets its own sixth of the strip and stays within the middle
            // 40 percent of it. With w = 600 the first lies between x 30 and 70, so even a tree
            // crown of radius 18 keeps clear of the strip's end and isn't cut where the strip
            // repeats.
            double x = w * (i + 0.3 + 0.4 * hashNoise(planet, i)) / 6;
            // The foot lies below 0.36 h, deeper than the lowest ridge point at 0.3 h, so an
            // object stands on the hill wherever the ridge happens to be.
            double y = h * 0.36 + 12 * hashNoise(i, planet);
            if (planet == 1) {
                // The trunk comes first so that the crown covers its upper end.
                cairo_rectangle(cr, x - 3, y - 10, 6, 24);
                draw::setColour(cr, Colour::hex(0x6a4422));
                cairo_fill(cr);
                draw::circle(cr, x, y - 22, 18);
                draw::fillVertical(cr, y - 40, y - 4, Colour::hex(0x70d060), Colour::hex(0x2f8a30),
                                   true);
                draw::stroke(cr, Colour::hex(0x1f5a20), 1.5);
            } else if (planet == 4 || planet == 3) {
                cairo_move_to(cr, x - 8, y + 10);
                cairo_line_to(cr, x, y - 34);
                cairo_line_to(cr, x + 8, y + 10);
                cairo_close_path(cr);
                draw::fillVertical(cr, y - 34, y + 10, t.spike.shaded(1.3), t.spike.shaded(0.7),
                                   true);
                draw::stroke(cr, INK, 1.2);
            } else {
                draw::ellipse(cr, x, y + 4, 16, 10);
                draw::fillVertical(cr, y - 6, y + 14, t.surfaceLight, t.soil, true);
                draw::stroke(cr, t.soilDark, 1.5);
            }
        }
    }
}

void cloud(const DrawContext& c) {
    int planet, index;
    planetAndIndex(c.entry.text, planet, index);
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    Colour top = planet == 4 ? Colour::hex(0xe0c0ff) : WHITE;
    Colour bottom = planet == 2 ? Colour::hex(0xf0c8b0) : Colour::hex(0xc8d8ec);
    // An index from 0 up gives 3, 4 or 5 puffs, so the division by puffs - 1 below has at least 2
    // to divide by. Index 4 gives 4 puffs, at 0.2, 0.4, 0.6 and 0.8 of the width.
    const int puffs = 3 + index % 3;
    for (int i = 0; i < puffs; ++i) {
        double x = w * (0.2 + 0.6 * i / (puffs - 1));
        double r = h * (0.26 + 0.12 * hashNoise(index, i));
        draw::circle(cr, x, h * 0.58 - r * 0.3, r);
    }
    draw::ellipse(cr, w / 2, h * 0.68, w * 0.42, h * 0.22);
    // A single fill covers the puffs and the flat base together, so the shading runs through the
    // whole cloud and no puff shows an edge against the next.
    draw::fillVertical(cr, 0, h, top, bottom);
}

void planetIcon(const DrawContext& c) {
    int planet = std::clamp(std::atoi(c.entry.text.c_str()), 1, 4);
    const PlanetTheme t = theme(planet);
    cairo_t* cr = c.cr;
    // The disc takes 0.4 of the shorter side as its radius. The glow reaches 1.22 times as far,
    // 0.488 of that side, and so just fits into the picture.
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.4;
    Colour glow = WorldPainter::planetColour(planet);
    glow.a = 0.5;
    Colour clear = glow;
    clear.a = 0;
    draw::circle(cr, cx, cy, r * 1.22);
    draw::fillRadial(cr, cx, cy, r * 1.22, glow, clear);
    draw::circle(cr, cx, cy, r);
    cairo_save(cr);
    // The spots' centres lie up to 0.8 r from the middle in each direction, so some would stick
    // out over the rim; the clip cuts them off at the disc.
    cairo_clip_preserve(cr);
    draw::fillRadial(cr, cx - r * 0.35, cy - r * 0.35, r * 1.6, t.surfaceLight, t.soilDark);
    for (int i = 0; i < 5; ++i) {
        draw::ellipse(cr, cx + r * (hashNoise(planet, i) - 0.5) * 1.6,
                      cy + r * (hashNoise(i, planet) - 0.5) * 1.6, r * 0.28, r * 0.16);
        draw::setColour(cr, Colour{t.soil.r, t.soil.g, t.soil.b, 0.6});
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The rim is drawn after the restore, because under the clip the outer half of its line would
    // be lost.
    draw::circle(cr, cx, cy, r);
    draw::stroke(cr, INK, 3);
    if (planet == 2 || planet == 4) {
        draw::ellipse(cr, cx, cy, r * 1.35, r * 0.28);
        draw::stroke(cr, Colour{1, 1, 1, 0.7}, 4);
    }
    // The number comes last so that neither the spots nor the ring of planets 2 and 4 can cover
    // it.
    c.text.drawCentred(cr, std::to_string(planet), cx, cy, r,
                       {r * 0.7, FontWeight::Bold, WHITE, INK, 3});
}

// The entry's text names the kind. An unknown or empty kind is no error: it gets the round white
// and blue glow of the last branch.
void particle(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height(), r = std::min(w, h) / 2;
    const std::string& kind = c.entry.text;
    if (kind == "coin") {
        draw::star(cr, w / 2, h / 2, r, r * 0.4, 4);
        draw::setColour(cr, Colour::hex(0xffe060));
        cairo_fill(cr);
    } else if (kind == "slide") {
        draw::circle(cr, w / 2, h / 2, r * 0.9);
        draw::fillRadial(cr, w / 2, h / 2, r, Colour::hex(0xfff0c0), Colour::hex(0xc09060, 0));
    } else if (kind == "smoke") {
        draw::circle(cr, w / 2, h / 2, r * 0.95);
        draw::fillRadial(cr, w / 2, h / 2, r, Colour::hex(0xf0f0f0, 0.95),
                         Colour::hex(0xb0b0b0, 0));
    } else if (kind == "token") {
        draw::star(cr, w / 2, h / 2, r, r * 0.45, 5);
        draw::setColour(cr, Colour::hex(0x80ff90));
        cairo_fill(cr);
    } else if (kind == "boost") {
        // a speed line: bright in the middle, fading out at both ends
        draw::roundedRect(cr, 0, 0, w, h, h / 2);
        // The middle stretch from 30 to 70 percent of the width keeps an opacity of 0.9
        // throughout; only the outer 30 percent on each side fade. In a picture 100 wide the fades
        // run from 0 to 30 and from 70 to 100.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.3, 0.85, 0.95, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    } else {
        draw::circle(cr, w / 2, h / 2, r);
        draw::fillRadial(cr, w / 2, h / 2, r, Colour::hex(0xffffff), Colour::hex(0x40c0ff, 0));
    }
}

void token(const DrawContext& c) {
    cairo_t* cr = c.cr;
    // The factor 0.46 leaves room for the outline, half of which lies outside the disc. In a
    // picture 50 wide the radius is 23 and the line of width 2 reaches 24, one unit short of the
    // edge.
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.46;
    const std::string& kind = c.entry.text;
    Colour colour = kind == "fuel"    ? Colour::hex(0x40c050)
                    : kind == "speed" ? Colour::hex(0x3090ff)
                                      : Colour::hex(0xffb020);
    draw::circle(cr, cx, cy, r);
    draw::fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.5, colour.shaded(1.6),
                     colour.shaded(0.6), true);
    draw::stroke(cr, INK, 2);
    if (kind == "fuel") {
        SymbolPainter::draw(cr, "fuel", cx, cy, r * 1.3, false, c.text);
    } else if (kind == "speed") {
        for (int i = 0; i < 2; ++i) {
            // Two chevrons, the second 0.4 r to the right of the first. Together they span from
            // 0.35 r left of the centre to 0.45 r right of it.
            double x = cx - r * 0.35 + i * r * 0.4;
            cairo_move_to(cr, x, cy - r * 0.45);
            cairo_line_to(cr, x + r * 0.4, cy);
            cairo_line_to(cr, x, cy + r * 0.45);
        }
        // Both strokes follow the same path. The dark one is wider, 0.3 r against 0.18 r, so a rim
        // of 0.06 r stays visible on each side of the white.
        draw::stroke(cr, INK, r * 0.3, true);
        draw::stroke(cr, WHITE, r * 0.18);
    } else {
        SymbolPainter::draw(cr, "star", cx, cy, r * 1.3, false, c.text);
    }
}

// The parts are painted from back to front: exhaust, fins, body, then stripe and window. Lengths
// are fixed units and not shares of the picture, with nose and stripe measured from the left and
// the tail from the right, so the picture has to be at least 72 wide for the stripe, which ends at
// 46, to stay ahead of the tail at w - 26.
void rocket(const DrawContext& c, bool blue) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height(), cy = h / 2;
    const int f = c.frame;
    // flies to the left: nose at x 0
    Colour body = blue ? Colour::hex(0x3a80e0) : Colour::hex(0xe04030);
    for (int i = 0; i < 3; ++i) {
        // The length swings between 12 and 24 with the frame. The offset of 2.1 per tongue keeps
        // the three out of step, so they flicker instead of pulsing as one.
        double len = 18 + 6 * std::sin(f * 1.7 + i * 2.1);
        cairo_move_to(cr, w - 26, cy - 6 + i * 6 - 3);
        cairo_line_to(cr, std::min(w, w - 26 + len), cy - 6 + i * 6);
        cairo_line_to(cr, w - 26, cy - 6 + i * 6 + 3);
        cairo_close_path(cr);
    }
    draw::setColour(cr, blue ? Colour::hex(0x80e0ff) : Colour::hex(0xffa020));
    cairo_fill(cr);
    // fins
    cairo_move_to(cr, w - 40, cy - 8);
    cairo_line_to(cr, w - 24, cy - 20);
    cairo_line_to(cr, w - 26, cy - 6);
    cairo_move_to(cr, w - 40, cy + 8);
    cairo_line_to(cr, w - 24, cy + 20);
    cairo_line_to(cr, w - 26, cy + 6);
    draw::setColour(cr, body.shaded(0.6));
    // The fins are open paths. Filling closes them by itself, while the stroke leaves out the side
    // against the hull, which the body then covers.
    cairo_fill_preserve(cr);
    draw::stroke(cr, INK, 1.5);
    // body and nose
    cairo_move_to(cr, 4, cy);
    cairo_curve_to(cr, 14, cy - 12, 24, cy - 11, 34, cy - 11);
    cairo_line_to(cr, w - 26, cy - 9);
    cairo_line_to(cr, w - 26, cy + 9);
    cairo_line_to(cr, 34, cy + 11);
    cairo_curve_to(cr, 24, cy + 11, 14, cy + 12, 4, cy);
    draw::fillVertical(cr, cy - 11, cy + 11, body.shaded(1.5), body.shaded(0.7), true);
    draw::stroke(cr, INK, 2);
    cairo_rectangle(cr, 40, cy - 10, 6, 20);
    draw::setColour(cr, WHITE);
    cairo_fill(cr);
    draw::circle(cr, 24, cy - 2, 4);
    draw::setColour(cr, Colour::hex(0x202830));
    cairo_fill(cr);
}

void warning(const DrawContext& c, bool blue) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    Colour colour = blue ? Colour::hex(0x3a90ff) : Colour::hex(0xff3020);
    // The inset of 3 at the top and the sides keeps the 3 unit wide border within the picture.
    cairo_move_to(cr, w / 2, 3);
    cairo_line_to(cr, w - 3, h - 5);
    cairo_line_to(cr, 3, h - 5);
    cairo_close_path(cr);
    draw::fillVertical(cr, 3, h - 5, colour.shaded(1.4), colour.shaded(0.8), true);
    draw::stroke(cr, WHITE, 3);
    c.text.drawCentred(cr, "!", w / 2, h * 0.6, w * 0.3,
                       {h * 0.5, FontWeight::Bold, WHITE, INK, 2});
}

void flames(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double h = c.height();
    // Ranges from 0.6 to 1, so the jet is at most as long as the picture is high. With h = 40 its
    // tip moves between 24 and 40, and the white core's between 13.2 and 22.
    const double flicker = 0.8 + 0.2 * std::sin(c.frame * 2.4);
    // A jet hanging from the pack's nozzle. The game scales it about x 10.5 and puts the
    // picture's top left 10.5 units left of the place a kind names, so the axis lies near
    // the left edge, under the nozzle of the take-off pose.
    const double axis = 4.5, half = 4.5;
    cairo_move_to(cr, axis - half, 0);
    cairo_curve_to(cr, axis - half * 1.3, h * 0.4 * flicker, axis - half * 0.4, h * 0.8 * flicker,
                   axis, h * flicker);
    cairo_curve_to(cr, axis + half * 0.4, h * 0.8 * flicker, axis + half * 1.3, h * 0.4 * flicker,
                   axis + half, 0);
    cairo_close_path(cr);
    // The gradient spans the full height whatever the flicker, so the colours stay in place while
    // the tip moves through them.
    draw::fillVertical(cr, 0, h, Colour::hex(0xffc030), Colour::hex(0xff3000, 0.35));
    cairo_move_to(cr, axis - half * 0.45, 0);
    cairo_curve_to(cr, axis - half * 0.45, h * 0.3, axis - half * 0.2, h * 0.5 * flicker, axis,
                   h * 0.55 * flicker);
    cairo_curve_to(cr, axis + half * 0.2, h * 0.5 * flicker, axis + half * 0.45, h * 0.3,
                   axis + half * 0.45, 0);
    cairo_close_path(cr);
    draw::setColour(cr, Colour{1, 1, 1, 0.85});
    cairo_fill(cr);
}

void boostFront(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    // Enters the sines below as t * 2 * M_PI, so the motion repeats after 8 frames and frame 8
    // looks like frame 0. A loop whose length is no multiple of 8 would jump at its end.
    const double t = c.frame / 8.0;
    // The blast from the pack's nozzle (upper right) widening down to the lower left,
    // where the tail, placed by the game at (2, 90.5) of this picture, carries it on.
    const double tipX = w - 2, tipY = h * 0.55;
    const double endX = 0, endY = 90.5, endHalf = 26;
    const Colour colours[] = {Colour::hex(0xff4000, 0.6), Colour::hex(0xff9a20, 0.8),
                              Colour::hex(0xfff0a0, 0.95)};
    for (int layer = 0; layer < 3; ++layer) {
        // Each layer is narrower than the one before, with half widths of 26, 18.2 and 10.4, and
        // starts 6 units further left. They are painted widest first, so the bright core ends up
        // on top.
        const double k = 1 - layer * 0.3;
        const double half = endHalf * k;
        const double tip = tipX - layer * 6;
        cairo_move_to(cr, tip, tipY);
        for (int i = 0; i <= 16; ++i) {
            const double f = i / 16.0;
            const double x = tip + (endX - tip) * f;
            const double wobble = 1 + 0.12 * std::sin(i * 1.7 + t * 2 * M_PI + layer);
            // The square root opens the blast quickly: a quarter of the way along it already has
            // half its full width. At f = 0 the width is zero whatever the wobble, so the upper
            // and lower edges meet in one point at the tip.
            cairo_line_to(cr, x, tipY + (endY - tipY) * f - half * std::sqrt(f) * wobble);
        }
        // Returns along the lower edge to close the outline. Time enters with the opposite sign
        // here, so the ripples on the two edges travel in opposite directions.
        for (int i = 16; i >= 0; --i) {
            const double f = i / 16.0;
            const double x = tip + (endX - tip) * f;
            const double wobble = 1 + 0.12 * std::sin(i * 1.3 - t * 2 * M_PI + layer);
            cairo_line_to(cr, x, tipY + (endY - tipY) * f + half * std::sqrt(f) * wobble);
        }
        cairo_close_path(cr);
        draw::setColour(cr, colours[layer]);
        cairo_fill(cr);
    }
    // glow where the blast leaves the nozzle
    draw::circle(cr, tipX - 8, tipY, 9);
    draw::fillRadial(cr, tipX - 8, tipY, 9, Colour::hex(0xffffff, 0.9), Colour::hex(0xffd060, 0));
}

void boostTail(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    const double t = c.frame / 8.0;
    // Pivot at the middle of the left edge; the game mirrors it and stretches it eight
    // times leftwards, so it carries on the blast's layers from where they leave off.
    const double red[] = {1, 0.25, 0, 0.6}, orange[] = {1, 0.6, 0.13, 0.8},
                 core[] = {1, 0.94, 0.63, 0.95};
    // These are close to the three colours in boostFront, written as fractions, in the same order
    // and with the same opacities. A change there has to be made here too, or the seam between
    // blast and tail becomes visible.
    const double* colours[] = {red, orange, core};
    for (int layer = 0; layer < 3; ++layer) {
        // The layers shrink by the same factors of 1, 0.7 and 0.4 as those in boostFront, so each
        // tail layer continues its own blast layer.
        const double half = h * 0.43 * (1 - layer * 0.3);
        cairo_move_to(cr, 0, h / 2 - half);
        for (int i = 0; i <= 12; ++i) {
            const double x = w * i / 12;
            // The width tapers in a straight line to zero at the right end, where only the ripple
            // of up to 1.5 units is left.
            cairo_line_to(cr, x,
                          h / 2 - half * (1 - x / w) - 1.5 * std::sin(i + t * 2 * M_PI + layer));
        }
        for (int i = 12; i >= 0; --i) {
            const double x = w * i / 12;
            cairo_line_to(
                cr, x, h / 2 + half * (1 - x / w) + 1.5 * std::sin(i * 1.3 + t * 2 * M_PI + layer));
        }
        cairo_close_path(cr);
        const double* col = colours[layer];
        // Each layer halves its opacity by 60 percent of the length and then fades to nothing. The
        // last stop is the same red for all three, so they blend into one colour as they vanish.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, col[0], col[1], col[2], col[3]);
        cairo_pattern_add_color_stop_rgba(p, 0.6, col[0], col[1] * 0.8, col[2] * 0.5, col[3] * 0.5);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.2, 0, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

void packPiece(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    // The frame picks the piece, starting over after four, so frame 5 is a tank again. The cases
    // only lay down a path; the shared fill and outline below give all pieces the same metal look.
    switch (c.frame % 4) {
    case 0: // nozzle
        cairo_move_to(cr, w * 0.3, h * 0.1);
        cairo_line_to(cr, w * 0.7, h * 0.1);
        cairo_line_to(cr, w * 0.85, h * 0.9);
        cairo_line_to(cr, w * 0.15, h * 0.9);
        cairo_close_path(cr);
        break;
    case 1: // tank
        draw::roundedRect(cr, w * 0.25, h * 0.05, w * 0.5, h * 0.9, w * 0.2);
        break;
    case 2: // strap
        draw::roundedRect(cr, w * 0.05, h * 0.35, w * 0.9, h * 0.3, h * 0.1);
        break;
    default: // bolt
        draw::star(cr, w / 2, h / 2, w * 0.4, w * 0.28, 6);
        break;
    }
    draw::fillVertical(cr, 0, h, Colour::hex(0xd0d8e8), Colour::hex(0x687088), true);
    draw::stroke(cr, INK, 1.5);
}

void explosion(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height(), r = std::min(w, h) / 2;
    draw::circle(cr, w / 2, h / 2, r);
    // The opacity reaches zero exactly at radius r, where the circle ends, so the blast has no
    // hard edge. The frame isn't used, so each frame of an entry shows the same picture.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 0.8, 0.2, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.75, 1, 0.3, 0, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.6, 0.1, 0, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

} // namespace

// Gives the planet's surface colour, the one its floor tiles use, so the glow round its icon
// matches its ground.
Colour WorldPainter::planetColour(int planet) {
    return theme(planet).surface;
}

bool WorldPainter::draw(const DrawContext& c) {
    const std::string& style = c.entry.style;
    // Read for every style, although many don't use it. A text such as "coin" simply gives 0,
    // which is clamped to 1, and "2:1" gives 2; tile and cloud read the text again to get the
    // index as well.
    const int planet = std::clamp(std::atoi(c.entry.text.c_str()), 1, 4);
    if (style == "tile") {
        tile(c);
    } else if (style == "sky") {
        sky(c, planet);
    } else if (style == "background") {
        strip(c, planet, false);
    } else if (style == "midground") {
        strip(c, planet, true);
    } else if (style == "midgroundfill") {
        // what lies below the near hills where a screen shows more than the strip: their
        // bottom colour, darkening on down
        const PlanetTheme t = theme(planet);
        cairo_rectangle(c.cr, 0, 0, c.width(), c.height());
        draw::fillVertical(c.cr, 0, c.height(), t.nearHill.shaded(0.8), t.nearHill.shaded(0.65));
    } else if (style == "cloud") {
        cloud(c);
    } else if (style == "planet") {
        planetIcon(c);
    } else if (style == "particle") {
        particle(c);
    } else if (style == "coinspin") {
        // Spreads half a turn over the entry's frames. With 8 frames the angle goes from 0 to 7/8
        // pi, one step short of the half turn, so that position isn't repeated. The max keeps an
        // entry with zero frames from dividing by zero.
        SymbolPainter::coin(c.cr, c.width() / 2, c.height() / 2, c.width() * 0.45,
                            M_PI * c.frame / std::max(1, c.entry.frames));
    } else if (style == "token") {
        token(c);
    } else if (style == "rocket") {
        rocket(c, c.entry.text == "blue");
    } else if (style == "warning") {
        warning(c, c.entry.text == "blue");
    } else if (style == "flames") {
        flames(c);
    } else if (style == "boostfront") {
        boostFront(c);
    } else if (style == "boosttail") {
        boostTail(c);
    } else if (style == "packpiece") {
        packPiece(c);
    } else if (style == "explosion") {
        explosion(c);
    } else {
        // Reached before anything has been painted, so the context is untouched when the style
        // belongs to another painter.
        return false;
    }
    return true;
}

} // namespace assetgen
