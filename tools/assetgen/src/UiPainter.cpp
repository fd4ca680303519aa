/*
 * Paints the interface pictures with cairo: buttons, labels, panels, badges, bars, banners and
 * logos. UiPainter::draw picks the routine by the entry's style, and the entry's text supplies the
 * words, colour, symbol name or variant, often behind a "#rrggbb" prefix that leadingColour()
 * splits off. Many sizes are shares of the picture's width and height. Shapes are layered from
 * back to front, and a path has to survive its fill when an outline is to follow it.
 */
#include "UiPainter.hpp"

#include "SymbolPainter.hpp"
#include "WorldPainter.hpp"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace assetgen {

namespace {

const Colour INK = Colour::hex(0x1a1a22);
const Colour WHITE = Colour::hex(0xffffff);

// "#rrggbb words" -> colour and words; no prefix keeps the fallback.
Colour leadingColour(const std::string& text, const Colour& fallback, std::string& rest) {
    if (text.size() >= 7 && text[0] == '#') {
        // "#ff0000 GO" gives red and "GO": the character at index 7 is skipped as the separator,
        // whatever it is. A bare "#ff0000" gives no words, and text shorter than seven characters
        // counts as words. `rest` must be a different string from `text`, since it is assigned
        // before the digits are read.
        rest = text.size() > 8 ? text.substr(8) : "";
        return Colour::hex(
            static_cast<unsigned>(std::strtoul(text.substr(1, 6).c_str(), nullptr, 16)));
    }
    rest = text;
    return fallback;
}

// The darker shape goes down first, and the body covers it except for a strip along the bottom. At
// height 60 the body spans 2 to 54, and the words are centred at (60 - 6) / 2 + 1 = 28, the middle
// of the body and not of the picture.
void button(const DrawContext& c, const Colour& base, const std::string& words) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height(), r = h * 0.32;
    // drop edge, body with gloss, outline
    draw::roundedRect(cr, 2, 4, w - 4, h - 6, r);
    draw::setColour(cr, base.shaded(0.45));
    cairo_fill(cr);
    draw::roundedRect(cr, 2, 2, w - 4, h - 8, r);
    // The trailing true keeps the path after the fill, so the stroke that comes next has something
    // to follow.
    draw::fillVertical(cr, 2, h - 6, base.shaded(1.35), base.shaded(0.85), true);
    draw::stroke(cr, INK, 2.5);
    draw::roundedRect(cr, 7, 5, w - 14, (h - 8) * 0.4, r * 0.7);
    draw::setColour(cr, Colour{1, 1, 1, 0.28});
    cairo_fill(cr);
    c.text.drawCentred(cr, words, w / 2, (h - 6) / 2 + 1, w - 20,
                       {h * 0.4, FontWeight::Bold, WHITE, INK, std::max(1.5, h * 0.05)});
}

// The smaller side sets the sizes, so the button stays round in an oblong picture. The symbol's
// name also picks the colour: grey for lock, red for close, green for flag, play and plain, blue
// otherwise.
void roundButton(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    const double s = std::min(w, h);
    const double cx = w / 2, cy = h / 2;
    Colour base = Colour::hex(0x2f8fe0);
    if (c.entry.text == "lock") {
        base = Colour::hex(0x707888);
    } else if (c.entry.text == "close") {
        base = Colour::hex(0xe04838);
    } else if (c.entry.text == "flag" || c.entry.text == "play" || c.entry.text == "plain") {
        base = Colour::hex(0x3fbf3f);
    }
    draw::circle(cr, cx, cy + s * 0.03, s * 0.46);
    draw::setColour(cr, base.shaded(0.4));
    cairo_fill(cr);
    draw::circle(cr, cx, cy, s * 0.45);
    draw::fillVertical(cr, cy - s * 0.45, cy + s * 0.45, base.shaded(1.4), base.shaded(0.8), true);
    draw::stroke(cr, INK, s * 0.05);
    draw::ellipse(cr, cx, cy - s * 0.22, s * 0.3, s * 0.14);
    draw::setColour(cr, Colour{1, 1, 1, 0.25});
    cairo_fill(cr);
    if (c.entry.text == "plain") {
        // a face for words laid over it: a number and a bar
        return;
    }
    if (c.entry.text == "lock") {
        SymbolPainter::draw(cr, "lock", cx, cy, s * 0.62, true, c.text);
    } else {
        SymbolPainter::draw(cr, c.entry.text, cx, cy, s * 0.6, true, c.text);
    }
}

// Lines split at '|' at one size that fits them all into the box.
void stackedLines(const DrawContext& c, const std::string& words, double x, double y, double w,
                  double h, const Colour& fill, const Colour& outline) {
    c.text.drawLines(c.cr, words, x, y, w, h, {h, FontWeight::Bold, fill, outline, h * 0.045});
}

// The in-play form returns before the check for '|', so line breaks take effect just in the plain
// form, where a text without '|' is drawn as one centred line.
void label(const DrawContext& c, bool inPlay) {
    std::string words;
    Colour fill = leadingColour(c.entry.text, WHITE, words);
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    if (inPlay) {
        // slanted banner word with a warm gradient read from far
        cairo_save(cr);
        // Moving the origin to the centre and back makes the words turn about their middle; -0.04
        // radians is about 2.3 degrees and lifts the right end. The save and restore keep the tilt
        // out of later drawing.
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, -0.04);
        cairo_translate(cr, -w / 2, -h / 2);
        // Two passes build a double rim: first ink as both fill and outline, 9 units wide at
        // height 100, then the coloured words one unit higher with a white outline of 3, so that
        // dark shows around the white.
        c.text.drawCentred(cr, words, w / 2, h / 2, w - 10,
                           {h * 0.62, FontWeight::Bold, INK, INK, h * 0.09});
        c.text.drawCentred(cr, words, w / 2, h / 2 - 1, w - 10,
                           {h * 0.62, FontWeight::Bold, fill, WHITE, h * 0.03});
        cairo_restore(cr);
        return;
    }
    if (words.find('|') != std::string::npos) {
        stackedLines(c, words, 3, 2, w - 6, h - 4, fill, INK);
        return;
    }
    c.text.drawCentred(cr, words, w / 2, h / 2, w - 6,
                       {h * 0.66, FontWeight::Bold, fill, INK, std::max(1.5, h * 0.07)});
}

// Words alone, without an outline: a dark tint laid over them gives solid dark words.
void flatLabel(const DrawContext& c) {
    std::string words;
    Colour fill = leadingColour(c.entry.text, WHITE, words);
    c.text.drawCentred(c.cr, words, c.width() / 2, c.height() / 2, c.width() - 6,
                       {c.height() * 0.66, FontWeight::Bold, fill, fill, 0});
}

// A light plate for dark captions on the dark panels; it stretches to any caption.
void plate(const DrawContext& c) {
    std::string words;
    Colour fill = leadingColour(c.entry.text, Colour::hex(0xe8eef7), words);
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    draw::roundedRect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.3);
    draw::setColour(cr, Colour{fill.r, fill.g, fill.b, 0.92});
    // A plain cairo_fill would clear the path and leave the stroke nothing to draw.
    cairo_fill_preserve(cr);
    draw::stroke(cr, fill.shaded(0.7), 1);
}

void panelBody(cairo_t* cr, double w, double h, const Colour& base) {
    draw::roundedRect(cr, 3, 5, w - 6, h - 8, 18);
    draw::setColour(cr, Colour{0, 0, 0, 0.35});
    cairo_fill(cr);
    draw::roundedRect(cr, 3, 3, w - 6, h - 8, 18);
    draw::fillVertical(cr, 3, h - 5, base.shaded(1.3), base.shaded(0.8), true);
    draw::stroke(cr, INK, 3, true);
    // The outline was drawn with its path kept; without this reset the pale stroke below would run
    // along the outer edge as well.
    cairo_new_path(cr);
    draw::roundedRect(cr, 8, 8, w - 16, h - 18, 13);
    draw::stroke(cr, Colour{1, 1, 1, 0.45}, 2);
}

// `band`: the share of the height, from the top, the words keep to; the rest is left for
// what the game lays over the panel.
void panel(const DrawContext& c, double band = 1.0) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height(), bottom = h * band;
    // help pictures lie on the instruction panel background: words only
    const std::string& text = c.entry.text;
    // "TITLE~BODY" is split at the first '~'; text without one is body alone.
    std::size_t split = text.find('~');
    std::string title = split == std::string::npos ? "" : text.substr(0, split);
    std::string body = split == std::string::npos ? text : text.substr(split + 1);
    double top = 6;
    if (!title.empty()) {
        c.text.drawCentred(cr, title, w / 2, top + h * 0.08, w - 40,
                           {h * 0.13, FontWeight::Bold, Colour::hex(0xffd040), INK, 2.5});
        top += h * 0.2;
    }
    // A title pushes the body down by a fifth of the height: at height 200 the body starts at 6 +
    // 40 = 46. With a band of 0.42 the bottom is 84, and 84 - 46 - 10 leaves 28 units for the
    // paragraph. The text size follows the whole height, not the band.
    c.text.drawParagraph(cr, body, 20, top, w - 40, bottom - top - 10,
                         {h * 0.095, FontWeight::Bold, WHITE, INK, 1.5});
}

// A round badge with its words on it: "#rrggbb LINE|LINE".
void seal(const DrawContext& c) {
    std::string words;
    const Colour base = leadingColour(c.entry.text, Colour::hex(0xe03c30), words);
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height(), r = std::min(w, h) / 2 - 2;
    // Sixteen small circles gathered into one path make the scalloped rim. In a 100 by 100 picture
    // r is 48 and they reach 0.86 r + 0.16 r = 48.96, just inside the edge; the main disc then
    // hides their inner parts.
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * M_PI * i / 16;
        draw::circle(cr, w / 2 + std::cos(a) * r * 0.86, h / 2 + std::sin(a) * r * 0.86, r * 0.16);
    }
    draw::setColour(cr, base.shaded(0.55));
    cairo_fill(cr);
    draw::circle(cr, w / 2, h / 2, r * 0.9);
    draw::fillVertical(cr, h / 2 - r, h / 2 + r, base.shaded(1.3), base.shaded(0.8), true);
    draw::stroke(cr, WHITE, std::max(2.0, r * 0.06));
    stackedLines(c, words, w / 2 - r * 0.72, h / 2 - r * 0.55, r * 1.44, r * 1.1, WHITE, INK);
}

// Words with an arrow whose tip is at a point of the picture: "X,Y WORDS|WORDS". The words
// keep to the side away from the tip, so what the tip points at stays clear.
void pointLabel(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    const std::string& text = c.entry.text;
    const std::size_t comma = text.find(',');
    const std::size_t space = text.find(' ');
    // "30,40 TAP" puts the tip at (30, 40). The first comma and the first space are the
    // separators, so no space may stand before or within the numbers. A colour prefix for the
    // words may follow that space.
    const double tipX = std::atof(text.substr(0, comma).c_str());
    const double tipY = std::atof(text.substr(comma + 1, space - comma - 1).c_str());
    std::string words;
    const Colour fill = leadingColour(text.substr(space + 1), WHITE, words);
    constexpr double ARROW = 24;
    // In a picture 200 wide, a tip at 30 lies left: the words start at 54 and get 146 units, and
    // the arrow points left from its base at 54. A tip at 170 mirrors this, with words from 0 to
    // 146 and the base at 146.
    const bool tipLeft = tipX < w / 2;
    const double wordsX = tipLeft ? tipX + ARROW : 0;
    const double wordsW = tipLeft ? w - wordsX : tipX - ARROW;
    const double dir = tipLeft ? -1 : 1;
    const double baseX = tipX - dir * ARROW;
    cairo_move_to(cr, tipX, tipY);
    cairo_line_to(cr, baseX + dir * 8, tipY - 9);
    cairo_line_to(cr, baseX + dir * 8, tipY - 4);
    cairo_line_to(cr, baseX, tipY - 4);
    cairo_line_to(cr, baseX, tipY + 4);
    cairo_line_to(cr, baseX + dir * 8, tipY + 4);
    cairo_line_to(cr, baseX + dir * 8, tipY + 9);
    cairo_close_path(cr);
    // The stroke comes first and keeps the path; the fill then covers the inner half of the 4-unit
    // line, and 2 units of ink remain outside.
    draw::stroke(cr, INK, 4, true);
    draw::setColour(cr, Colour::hex(0xffd040));
    cairo_fill(cr);
    stackedLines(c, words, wordsX + 2, 2, wordsW - 4, h - 4, fill, INK);
}

// The banner that names a pet brought into play: wide, so that it runs off the screen's
// bottom right corner, with room at its left end for the pet's portrait.
void petBanner(const DrawContext& c) {
    std::string words;
    const Colour base = leadingColour(c.entry.text, Colour::hex(0x1d3357), words);
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    draw::roundedRect(cr, 3, 8, w - 6, h - 11, h * 0.3);
    draw::setColour(cr, Colour{0, 0, 0, 0.35});
    cairo_fill(cr);
    draw::roundedRect(cr, 3, 3, w - 6, h - 11, h * 0.3);
    draw::fillVertical(cr, 3, h * 0.6, base.shaded(1.35), base.shaded(0.75), true);
    draw::stroke(cr, WHITE, 4);
    // a glossy stripe along the top edge, where the names stand
    draw::roundedRect(cr, 14, 9, w - 28, h * 0.16, h * 0.08);
    draw::setColour(cr, Colour{1, 1, 1, 0.22});
    cairo_fill(cr);
    // paw prints trailing off towards the right end
    for (int i = 0; i < 5; ++i) {
        const double x = w * (0.66 + 0.065 * i);
        const double y = h * (i % 2 == 0 ? 0.38 : 0.62);
        SymbolPainter::paw(cr, x, y, h * 0.2, Colour{1, 1, 1, 0.22 - 0.03 * i});
    }
}

// Each ray fills half its step: 16 rays step by 22.5 degrees, and each wedge is 11.25 degrees wide
// with an equal gap after it. The colour fades to alpha 0 at the outer radius, so the rays have no
// hard end.
void starburst(cairo_t* cr, double w, double h, const Colour& colour, int rays) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    for (int i = 0; i < rays; ++i) {
        double a0 = 2 * M_PI * i / rays, a1 = a0 + M_PI / rays;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern once it is the source, so this gives up
    // the one from creation; without it each call would leak a pattern.
    cairo_pattern_destroy(p);
}

// The text is compared as a whole to choose the drawing. The game's title is drawn from two
// literals, not from the entry's text, so a new title needs both the comparison and the literals
// changed.
void logo(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    const std::string& words = c.entry.text;
    if (words == "FLUXPAWS") {
        // game logo: a swoosh with a rocket trail under the title and a paw
        cairo_move_to(cr, w * 0.06, h * 0.9);
        cairo_curve_to(cr, w * 0.3, h * 0.72, w * 0.7, h * 1.0, w * 0.96, h * 0.78);
        draw::stroke(cr, Colour::hex(0xff8020), h * 0.07);
        c.text.drawCentred(cr, "FLUX", w * 0.4, h * 0.27, w * 0.62,
                           {h * 0.4, FontWeight::Bold, Colour::hex(0xffd040), INK, h * 0.035});
        c.text.drawCentred(cr, "PAWS", w * 0.56, h * 0.64, w * 0.62,
                           {h * 0.4, FontWeight::Bold, Colour::hex(0x60d0ff), INK, h * 0.035});
        SymbolPainter::paw(cr, w * 0.86, h * 0.24, h * 0.3, Colour::hex(0xffffff));
        return;
    }
    // maker logos on black: an emblem and the name
    const double cx = w / 2;
    Colour colour = words == "KAVO" ? Colour::hex(0x40c0ff) : Colour::hex(0xff9040);
    draw::circle(cr, cx, h * 0.36, h * 0.26);
    draw::fillVertical(cr, h * 0.1, h * 0.62, colour.shaded(1.4), colour.shaded(0.7), true);
    draw::stroke(cr, WHITE, 3);
    if (words == "KAVO") {
        draw::star(cr, cx, h * 0.37, h * 0.17, h * 0.07, 5);
    } else {
        // a quill
        cairo_move_to(cr, cx - h * 0.12, h * 0.52);
        cairo_curve_to(cr, cx - h * 0.05, h * 0.3, cx + h * 0.05, h * 0.18, cx + h * 0.16,
                       h * 0.14);
        cairo_curve_to(cr, cx + h * 0.1, h * 0.28, cx, h * 0.4, cx - h * 0.12, h * 0.52);
    }
    // Both branches above leave just a path behind, the star or the quill, and this shared fill
    // paints it.
    draw::setColour(cr, WHITE);
    cairo_fill(cr);
    c.text.drawCentred(cr, words, cx, h * 0.8, w * 0.9,
                       {h * 0.26, FontWeight::Bold, WHITE, colour.shaded(0.5), 2});
}

} // namespace

// Compares the style with the known names in turn and returns true once one matches, even for
// "empty", which draws nothing. An unknown style returns false with the canvas untouched. `words`
// takes what follows a colour prefix; the button branch uses it, while the other branches that
// fill it want just the colour.
bool UiPainter::draw(const DrawContext& c) {
    const std::string& style = c.entry.style;
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    std::string words;
    if (style == "button") {
        Colour base = leadingColour(c.entry.text, Colour::hex(0x3fbf3f), words);
        button(c, base, words);
    } else if (style == "iconbutton") {
        roundButton(c);
    } else if (style == "label") {
        label(c, false);
    } else if (style == "flatlabel") {
        flatLabel(c);
    } else if (style == "plate") {
        plate(c);
    } else if (style == "message") {
        label(c, true);
    } else if (style == "panel") {
        panel(c);
    } else if (style == "toppanel") {
        panel(c, 0.42);
    } else if (style == "ninepanel") {
        // plain frame that stretches well: flat centre, border in the outer 20 units
        Colour base = leadingColour(c.entry.text, Colour::hex(0x2b4a7a), words);
        panelBody(cr, w, h, base);
    } else if (style == "paragraph") {
        c.text.drawParagraph(cr, c.entry.text, 4, 4, w - 8, h - 8,
                             {h * 0.22, FontWeight::Bold, WHITE, INK, 1.5});
    } else if (style == "text") {
        c.text.drawCentred(cr, c.entry.text, w / 2, h / 2, w - 4,
                           {h * 0.62, FontWeight::Regular, Colour::hex(0xd0d0d0), INK, 0});
    } else if (style == "icon") {
        SymbolPainter::draw(cr, c.entry.text, w / 2, h / 2, std::min(w, h), false, c.text);
    } else if (style == "objectiveicon") {
        // a sub-quest badge, tinted by its planet
        int planet = std::atoi(c.entry.text.c_str());
        // atoi yields 0 for text that is no number, so such an entry becomes the gold badge
        // without a numeral.
        Colour colour = planet == 0 ? Colour::hex(0xffc928) : WorldPainter::planetColour(planet);
        draw::circle(cr, w / 2, h / 2, w * 0.44);
        draw::fillVertical(cr, 0, h, colour.shaded(1.4), colour.shaded(0.7), true);
        draw::stroke(cr, INK, 2.5);
        SymbolPainter::draw(cr, "star", w / 2, h / 2, w * 0.6, false, c.text);
        if (planet > 0) {
            c.text.drawCentred(cr, std::to_string(planet), w * 0.78, h * 0.78, w * 0.3,
                               {h * 0.3, FontWeight::Bold, WHITE, INK, 1.5});
        }
    } else if (style == "line" || style == "vline") {
        Colour colour = leadingColour(c.entry.text, WHITE, words);
        bool vertical = style == "vline";
        double len = vertical ? h : w, thick = vertical ? w : h;
        for (double at = 0; at < len; at += thick * 3) {
            if (vertical) {
                cairo_rectangle(cr, 0, at, thick, thick * 2);
            } else {
                cairo_rectangle(cr, at, 0, thick * 2, thick);
            }
        }
        draw::setColour(cr, colour);
        cairo_fill(cr);
    } else if (style == "bar") {
        if (c.entry.text == "bg") {
            draw::roundedRect(cr, 1, 1, w - 2, h - 2, h / 2);
            draw::setColour(cr, Colour::hex(0x10182a, 0.85));
            cairo_fill_preserve(cr);
            draw::stroke(cr, WHITE, 2);
        } else if (c.entry.text == "lightbg") {
            // a pale plate, so a dark caption over the empty part still reads
            draw::roundedRect(cr, 1, 1, w - 2, h - 2, h / 2);
            draw::setColour(cr, Colour::hex(0xdfe6f0, 0.95));
            cairo_fill_preserve(cr);
            draw::stroke(cr, INK, 2);
        } else {
            Colour colour = leadingColour(c.entry.text, Colour::hex(0x40d060), words);
            draw::roundedRect(cr, 0, 0, w, h, h / 2);
            draw::fillVertical(cr, 0, h, colour.shaded(1.4), colour.shaded(0.75), true);
            draw::stroke(cr, colour.shaded(0.4), 1);
        }
    } else if (style == "cell") {
        if (c.entry.text == "border") {
            draw::roundedRect(cr, 1, 1, w - 2, h - 2, 4);
            draw::setColour(cr, Colour::hex(0x10182a));
            cairo_fill_preserve(cr);
            draw::stroke(cr, WHITE, 2);
        } else {
            draw::roundedRect(cr, 0, 0, w, h, 3);
            draw::fillVertical(cr, 0, h, Colour::hex(0x9af07a), Colour::hex(0x30a030));
        }
    } else if (style == "badge") {
        draw::roundedRect(cr, 2, 2, w - 4, h - 4, h / 2);
        draw::fillVertical(cr, 2, h - 2, Colour::hex(0xff7050), Colour::hex(0xc02020), true);
        draw::stroke(cr, WHITE, 2);
        c.text.drawCentred(cr, c.entry.text, w / 2, h / 2, w - 12,
                           {h * 0.5, FontWeight::Bold, WHITE, INK, 1.2});
    } else if (style == "band") {
        // a ribbon that repeats side by side: no left or right edge
        Colour colour = leadingColour(c.entry.text, Colour::hex(0xffd040), words);
        cairo_rectangle(cr, 0, 6, w, h - 12);
        draw::fillVertical(cr, 6, h - 6, colour.shaded(1.4), colour.shaded(0.8));
        for (double y : {4.0, h - 4.0}) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, w, y);
            draw::stroke(cr, INK, 4);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_move_to(cr, 0, 14);
        cairo_line_to(cr, w, 14);
        cairo_set_line_width(cr, 3);
        draw::setColour(cr, Colour{1, 1, 1, 0.6});
        cairo_stroke(cr);
    } else if (style == "starburst") {
        Colour colour = leadingColour(c.entry.text, Colour::hex(0xffe070), words);
        starburst(cr, w, h, colour, 16);
    } else if (style == "glow") {
        Colour colour = leadingColour(c.entry.text, Colour::hex(0xffffa0), words);
        // The outer stop is the same colour with alpha 0; a fade to transparent black would darken
        // the glow on its way out.
        Colour clear = colour;
        clear.a = 0;
        draw::circle(cr, w / 2, h / 2, std::min(w, h) / 2);
        draw::fillRadial(cr, w / 2, h / 2, std::min(w, h) / 2, colour, clear);
    } else if (style == "spinner") {
        // Twelve dots grow and brighten around the ring: the first has radius 0.03 w and alpha
        // 0.25, the last about 0.076 w and 0.94. Each needs a fill of its own because the alpha
        // differs.
        for (int i = 0; i < 12; ++i) {
            double a = 2 * M_PI * i / 12;
            draw::circle(cr, w / 2 + std::cos(a) * w * 0.36, h / 2 + std::sin(a) * h * 0.36,
                         w * (0.03 + 0.05 * i / 12));
            draw::setColour(cr, Colour{1, 1, 1, 0.25 + 0.75 * i / 12});
            cairo_fill(cr);
        }
    } else if (style == "disc") {
        Colour colour = leadingColour(c.entry.text, Colour::hex(0x3d6aa8), words);
        draw::circle(cr, w / 2, h / 2, std::min(w, h) * 0.46);
        draw::fillVertical(cr, 0, h, colour.shaded(1.3), colour.shaded(0.75), true);
        draw::stroke(cr, WHITE, 2.5);
    } else if (style == "logo") {
        logo(c);
    } else if (style == "seal") {
        seal(c);
    } else if (style == "pointlabel") {
        pointLabel(c);
    } else if (style == "petbanner") {
        petBanner(c);
    } else if (style == "empty") {
        // deliberately transparent
    } else {
        return false;
    }
    return true;
}

} // namespace assetgen
