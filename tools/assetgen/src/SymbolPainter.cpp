/*
 * Draws small picture symbols as cairo vector shapes, chosen by name. A name goes to draw, which
 * matches it in one long chain of tests, builds a path around the centre (cx, cy) with offsets as
 * fractions of the size s, and then strokes and fills it. The helpers arrow, speaker and gear only
 * leave a path for the caller to paint, whereas lock, coin and paw paint by themselves. Drawing
 * order matters, since later shapes cover earlier ones, and cairo keeps path and settings between
 * calls, so a branch has to leave an empty path behind.
 */
#include "SymbolPainter.hpp"

#include "BackSymbol.hpp"

#include <cmath>

namespace assetgen {

namespace {

const Colour INK = Colour::hex(0x1a1a22);
const Colour WHITE = Colour::hex(0xffffff);
const Colour GOLD = Colour::hex(0xffc928);

// Builds the arrow pointing right and turns it by angle; y grows downwards in cairo, so a positive
// angle turns clockwise. A path survives cairo_restore in its turned position, so the caller can
// stroke it with the normal matrix.
void arrow(cairo_t* cr, double cx, double cy, double s, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, s * 0.42, 0);
    cairo_line_to(cr, -s * 0.05, -s * 0.38);
    cairo_line_to(cr, -s * 0.05, -s * 0.16);
    cairo_line_to(cr, -s * 0.4, -s * 0.16);
    cairo_line_to(cr, -s * 0.4, s * 0.16);
    cairo_line_to(cr, -s * 0.05, s * 0.16);
    cairo_line_to(cr, -s * 0.05, s * 0.38);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// The stroke comes first and keeps the path, then the fill covers its inner half. Only half the
// outline width stays visible: with outline 8, 4 units outside the shape.
void fillOutlined(cairo_t* cr, const Colour& fill, double outline, const Colour& ink = INK) {
    draw::stroke(cr, ink, outline, true);
    draw::setColour(cr, fill);
    cairo_fill(cr);
}

void speaker(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.38, cy - s * 0.14);
    cairo_line_to(cr, cx - s * 0.2, cy - s * 0.14);
    cairo_line_to(cr, cx + s * 0.05, cy - s * 0.36);
    cairo_line_to(cr, cx + s * 0.05, cy + s * 0.36);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.14);
    cairo_line_to(cr, cx - s * 0.38, cy + s * 0.14);
    cairo_close_path(cr);
}

void gear(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    const int teeth = 8;
    // Sixteen arcs of 22.5 degrees alternate between the full radius and 0.78 of it. cairo_arc
    // draws a line from the current point to its start, and these lines form the flanks of the
    // teeth.
    for (int i = 0; i < teeth * 2; ++i) {
        double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        double radius = i % 2 == 0 ? r : r * 0.78;
        cairo_arc(cr, cx, cy, radius, a0, a1);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hole runs the opposite way round, so it stays open under the winding rule as well as
    // under even-odd. The new sub-path prevents a line from the rim to the hole.
    cairo_arc_negative(cr, cx, cy, r * 0.35, 2 * M_PI, 0);
    cairo_close_path(cr);
}

void lock(cairo_t* cr, double cx, double cy, double s) {
    // The shackle goes first because the body, drawn from cy - 0.04 s down, covers the lower ends
    // of its legs at cy. The arc would be joined to any point left over in the path, so lock needs
    // an empty path on entry.
    cairo_set_line_width(cr, s * 0.11);
    cairo_arc(cr, cx, cy - s * 0.12, s * 0.22, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + s * 0.22, cy);
    cairo_move_to(cr, cx - s * 0.22, cy);
    cairo_line_to(cr, cx - s * 0.22, cy - s * 0.12);
    draw::stroke(cr, Colour::hex(0xb8bcc8), s * 0.11);
    draw::roundedRect(cr, cx - s * 0.34, cy - s * 0.04, s * 0.68, s * 0.48, s * 0.06);
    draw::fillVertical(cr, cy - s * 0.04, cy + s * 0.44, GOLD, Colour::hex(0xd08a10), true);
    draw::stroke(cr, INK, s * 0.05);
    draw::circle(cr, cx, cy + s * 0.16, s * 0.06);
    draw::setColour(cr, INK);
    cairo_fill(cr);
}

} // namespace

void SymbolPainter::coin(cairo_t* cr, double cx, double cy, double r, double turn) {
    // The width follows the cosine of the turn, and the floor of 0.08 keeps a thin edge in view at
    // a quarter turn; a scale of 0 would also be an invalid matrix for cairo.
    const double squeeze = std::max(0.08, std::abs(std::cos(turn)));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, squeeze, 1);
    draw::circle(cr, 0, 0, r);
    draw::fillVertical(cr, -r, r, Colour::hex(0xffe36a), Colour::hex(0xe09a10), true);
    // The squeeze is undone before the stroke so that the rim has the same thickness all round;
    // stroked in the squeezed space it would be thinner at the sides.
    cairo_restore(cr);
    draw::stroke(cr, Colour::hex(0x8a5a00), r * 0.12);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, squeeze, 1);
    draw::circle(cr, 0, 0, r * 0.68);
    cairo_restore(cr);
    draw::stroke(cr, Colour::hex(0xfff2b0), r * 0.1);
    // The star is left out when the coin is nearly edge-on, from a turn of about 66 degrees.
    if (squeeze > 0.4) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, squeeze, 1);
        draw::star(cr, 0, 0, r * 0.45, r * 0.2, 5);
        draw::setColour(cr, Colour::hex(0xfff6c8));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void SymbolPainter::paw(cairo_t* cr, double cx, double cy, double s, const Colour& colour) {
    draw::ellipse(cr, cx, cy + s * 0.14, s * 0.24, s * 0.2);
    draw::ellipse(cr, cx - s * 0.27, cy - s * 0.06, s * 0.09, s * 0.12);
    draw::ellipse(cr, cx - s * 0.1, cy - s * 0.22, s * 0.09, s * 0.12);
    draw::ellipse(cr, cx + s * 0.1, cy - s * 0.22, s * 0.09, s * 0.12);
    draw::ellipse(cr, cx + s * 0.27, cy - s * 0.06, s * 0.09, s * 0.12);
    draw::setColour(cr, colour);
    cairo_fill(cr);
}

// Returns false, with nothing drawn, for a name it does not know, so the caller can tell. Plain
// swaps the gold or grey fill for white in the arrows, the back sign and the gear, and the ink of
// the flagpole too; the other symbols look the same either way. Only distance uses the text
// painter.
bool SymbolPainter::draw(cairo_t* cr, const std::string& symbol, double cx, double cy, double s,
                         bool plain, const TextPainter& text) {
    const Colour fg = plain ? WHITE : INK;
    const double line = s * 0.08;
    if (symbol == "left" || symbol == "right" || symbol == "down" || symbol == "up") {
        double angle = symbol == "right"  ? 0
                       : symbol == "left" ? M_PI
                       : symbol == "down" ? M_PI / 2
                                          : -M_PI / 2;
        arrow(cr, cx, cy, s, angle);
        fillOutlined(cr, plain ? WHITE : GOLD, line);
    } else if (symbol == "back") {
        BackSymbol::draw(cr, cx, cy, s, plain ? WHITE : GOLD, INK);
    } else if (symbol == "play") {
        // The triangle reaches further right than left because its weight lies at the flat side:
        // its centroid is (-0.22 - 0.22 + 0.32) / 3 = -0.04 s, close to the centre.
        cairo_move_to(cr, cx - s * 0.22, cy - s * 0.3);
        cairo_line_to(cr, cx + s * 0.32, cy);
        cairo_line_to(cr, cx - s * 0.22, cy + s * 0.3);
        cairo_close_path(cr);
        fillOutlined(cr, WHITE, line);
    } else if (symbol == "pause") {
        draw::roundedRect(cr, cx - s * 0.24, cy - s * 0.28, s * 0.16, s * 0.56, s * 0.04);
        draw::roundedRect(cr, cx + s * 0.08, cy - s * 0.28, s * 0.16, s * 0.56, s * 0.04);
        fillOutlined(cr, WHITE, line * 0.6);
    } else if (symbol == "close") {
        cairo_move_to(cr, cx - s * 0.22, cy - s * 0.22);
        cairo_line_to(cr, cx + s * 0.22, cy + s * 0.22);
        cairo_move_to(cr, cx + s * 0.22, cy - s * 0.22);
        cairo_line_to(cr, cx - s * 0.22, cy + s * 0.22);
        // The same path is stroked twice: 0.2 s of ink, then 0.12 s of white on top, which leaves
        // 0.04 s of ink on either side. The plus and the tick use the same method.
        draw::stroke(cr, INK, s * 0.2, true);
        draw::stroke(cr, WHITE, s * 0.12);
    } else if (symbol == "plus") {
        cairo_move_to(cr, cx - s * 0.25, cy);
        cairo_line_to(cr, cx + s * 0.25, cy);
        cairo_move_to(cr, cx, cy - s * 0.25);
        cairo_line_to(cr, cx, cy + s * 0.25);
        draw::stroke(cr, INK, s * 0.2, true);
        draw::stroke(cr, WHITE, s * 0.12);
    } else if (symbol == "soundOn" || symbol == "soundOff") {
        speaker(cr, cx - s * 0.06, cy, s);
        fillOutlined(cr, WHITE, line * 0.6);
        if (symbol == "soundOn") {
            for (int i = 1; i <= 2; ++i) {
                cairo_new_sub_path(cr);
                // Radii 0.18 s and 0.32 s, about 46 degrees to either side of straight right,
                // clear of the speaker, whose front edge is at cx - 0.01 s.
                cairo_arc(cr, cx + s * 0.02, cy, s * 0.14 * i + s * 0.04, -0.8, 0.8);
                draw::stroke(cr, WHITE, s * 0.06);
            }
        } else {
            cairo_move_to(cr, cx + s * 0.12, cy - s * 0.14);
            cairo_line_to(cr, cx + s * 0.38, cy + s * 0.14);
            cairo_move_to(cr, cx + s * 0.38, cy - s * 0.14);
            cairo_line_to(cr, cx + s * 0.12, cy + s * 0.14);
            draw::stroke(cr, Colour::hex(0xff4040), s * 0.08);
        }
    } else if (symbol == "home") {
        cairo_move_to(cr, cx, cy - s * 0.32);
        cairo_line_to(cr, cx + s * 0.32, cy - s * 0.02);
        cairo_line_to(cr, cx + s * 0.22, cy - s * 0.02);
        cairo_line_to(cr, cx + s * 0.22, cy + s * 0.28);
        cairo_line_to(cr, cx - s * 0.22, cy + s * 0.28);
        cairo_line_to(cr, cx - s * 0.22, cy - s * 0.02);
        cairo_line_to(cr, cx - s * 0.32, cy - s * 0.02);
        cairo_close_path(cr);
        fillOutlined(cr, WHITE, line * 0.6);
    } else if (symbol == "gear") {
        gear(cr, cx, cy, s * 0.36);
        // Set for the gear's hole and put back afterwards, because the fill rule belongs to the
        // context and would apply to whatever is drawn next.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillOutlined(cr, plain ? WHITE : Colour::hex(0xb8bcc8), line * 0.6);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    } else if (symbol == "lock") {
        lock(cr, cx, cy, s);
    } else if (symbol == "coin") {
        coin(cr, cx, cy, s * 0.44);
    } else if (symbol == "coinpile") {
        // Three coins form the bottom row for i 0 to 2, then i / 3 becomes 1 and two more lie 0.24
        // s higher: at i = 4 the offset is (0, -0.06 s). The larger coin comes last and partly
        // covers them.
        for (int i = 0; i < 5; ++i) {
            coin(cr, cx - s * 0.22 + (i % 3) * s * 0.22, cy + s * 0.18 - (i / 3) * s * 0.24,
                 s * 0.2);
        }
        coin(cr, cx, cy - s * 0.18, s * 0.24);
    } else if (symbol == "paw" || symbol == "pawbig") {
        draw::circle(cr, cx, cy, s * 0.46);
        draw::fillVertical(cr, cy - s * 0.46, cy + s * 0.46, Colour::hex(0xc48cff),
                           Colour::hex(0x6a2ec0), true);
        draw::stroke(cr, Colour::hex(0x2a0a50), s * 0.06);
        paw(cr, cx, cy + s * 0.02, s * 0.62, WHITE);
    } else if (symbol == "star") {
        draw::star(cr, cx, cy, s * 0.46, s * 0.2, 5);
        draw::fillVertical(cr, cy - s * 0.46, cy + s * 0.4, Colour::hex(0xfff07a),
                           Colour::hex(0xf0a010), true);
        draw::stroke(cr, Colour::hex(0x7a4a00), s * 0.05);
    } else if (symbol == "tick") {
        cairo_move_to(cr, cx - s * 0.3, cy);
        cairo_line_to(cr, cx - s * 0.08, cy + s * 0.24);
        cairo_line_to(cr, cx + s * 0.32, cy - s * 0.26);
        draw::stroke(cr, INK, s * 0.22, true);
        draw::stroke(cr, Colour::hex(0x50e060), s * 0.14);
    } else if (symbol == "trophy") {
        cairo_move_to(cr, cx - s * 0.3, cy - s * 0.36);
        cairo_line_to(cr, cx + s * 0.3, cy - s * 0.36);
        cairo_curve_to(cr, cx + s * 0.3, cy + s * 0.05, cx + s * 0.1, cy + s * 0.1, cx + s * 0.06,
                       cy + s * 0.12);
        cairo_line_to(cr, cx + s * 0.06, cy + s * 0.26);
        cairo_line_to(cr, cx + s * 0.2, cy + s * 0.36);
        cairo_line_to(cr, cx - s * 0.2, cy + s * 0.36);
        cairo_line_to(cr, cx - s * 0.06, cy + s * 0.26);
        cairo_line_to(cr, cx - s * 0.06, cy + s * 0.12);
        cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.1, cx - s * 0.3, cy + s * 0.05, cx - s * 0.3,
                       cy - s * 0.36);
        cairo_close_path(cr);
        draw::fillVertical(cr, cy - s * 0.36, cy + s * 0.36, Colour::hex(0xfff07a),
                           Colour::hex(0xd08a10), true);
        draw::stroke(cr, Colour::hex(0x6a4000), s * 0.04);
        draw::star(cr, cx, cy - s * 0.14, s * 0.12, s * 0.05, 5);
        draw::setColour(cr, WHITE);
        cairo_fill(cr);
    } else if (symbol == "disc") {
        draw::circle(cr, cx, cy, s * 0.46);
        draw::fillRadial(cr, cx, cy - s * 0.1, s * 0.5, Colour::hex(0x4f7fc8),
                         Colour::hex(0x1d3357), true);
        draw::stroke(cr, WHITE, s * 0.05);
    } else if (symbol == "medal") {
        // The ribbon is drawn first, so the disc, whose top is at cy - 0.12 s, hides the tip of
        // the V at cy - 0.05 s.
        cairo_move_to(cr, cx - s * 0.2, cy - s * 0.46);
        cairo_line_to(cr, cx, cy - s * 0.05);
        cairo_line_to(cr, cx + s * 0.2, cy - s * 0.46);
        draw::stroke(cr, Colour::hex(0xd03030), s * 0.12);
        draw::circle(cr, cx, cy + s * 0.16, s * 0.28);
        draw::fillVertical(cr, cy - s * 0.12, cy + s * 0.44, Colour::hex(0xfff07a),
                           Colour::hex(0xd08a10), true);
        draw::stroke(cr, Colour::hex(0x6a4000), s * 0.04);
        draw::star(cr, cx, cy + s * 0.16, s * 0.16, s * 0.07, 5);
        draw::setColour(cr, WHITE);
        cairo_fill(cr);
    } else if (symbol == "magnet") {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_new_sub_path(cr);
        // The negative arc goes from the left through the bottom to the right, y being downwards,
        // and gives a U that opens upwards. The legs start at its two ends.
        cairo_arc_negative(cr, cx, cy, s * 0.24, M_PI, 0);
        cairo_set_line_width(cr, s * 0.18);
        cairo_move_to(cr, cx + s * 0.24, cy);
        cairo_line_to(cr, cx + s * 0.24, cy - s * 0.3);
        cairo_move_to(cr, cx - s * 0.24, cy);
        cairo_line_to(cr, cx - s * 0.24, cy - s * 0.3);
        draw::setColour(cr, Colour::hex(0xe03030));
        cairo_stroke(cr);
        for (double side : {-1.0, 1.0}) {
            // Each tip is as wide as the stroke, 0.18 s, and centred on its leg; it overlaps the
            // leg's end at cy - 0.3 s by 0.02 s so that no gap shows.
            cairo_rectangle(cr, cx + side * s * 0.24 - s * 0.09, cy - s * 0.4, s * 0.18, s * 0.12);
        }
        draw::setColour(cr, Colour::hex(0xd8dce8));
        cairo_fill(cr);
    } else if (symbol == "fuel") {
        draw::roundedRect(cr, cx - s * 0.26, cy - s * 0.3, s * 0.52, s * 0.66, s * 0.08);
        draw::fillVertical(cr, cy - s * 0.3, cy + s * 0.36, Colour::hex(0x70e070),
                           Colour::hex(0x208a30), true);
        draw::stroke(cr, INK, s * 0.05);
        // The cap is painted after the can and reaches 0.02 s below its top edge, so the two look
        // joined.
        draw::roundedRect(cr, cx - s * 0.08, cy - s * 0.42, s * 0.16, s * 0.14, s * 0.03);
        fillOutlined(cr, Colour::hex(0xd8dce8), s * 0.04);
        // drop
        cairo_move_to(cr, cx, cy - s * 0.16);
        cairo_curve_to(cr, cx + s * 0.18, cy + s * 0.06, cx + s * 0.12, cy + s * 0.22, cx,
                       cy + s * 0.22);
        cairo_curve_to(cr, cx - s * 0.12, cy + s * 0.22, cx - s * 0.18, cy + s * 0.06, cx,
                       cy - s * 0.16);
        draw::setColour(cr, WHITE);
        cairo_fill(cr);
    } else if (symbol == "rocket") {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The rocket is drawn lying along the x axis with its nose to the right; the turn of minus
        // 45 degrees points it up and right. Window and flame are inside the same save, so they
        // turn with it.
        cairo_rotate(cr, -M_PI / 4);
        cairo_move_to(cr, s * 0.42, 0);
        cairo_curve_to(cr, s * 0.2, -s * 0.2, -s * 0.2, -s * 0.16, -s * 0.3, -s * 0.14);
        cairo_line_to(cr, -s * 0.3, s * 0.14);
        cairo_curve_to(cr, -s * 0.2, s * 0.16, s * 0.2, s * 0.2, s * 0.42, 0);
        fillOutlined(cr, Colour::hex(0xe8ecf4), s * 0.05);
        draw::circle(cr, s * 0.08, 0, s * 0.07);
        draw::setColour(cr, Colour::hex(0x40a0ff));
        cairo_fill(cr);
        cairo_move_to(cr, -s * 0.3, -s * 0.1);
        cairo_line_to(cr, -s * 0.46, 0);
        cairo_line_to(cr, -s * 0.3, s * 0.1);
        draw::setColour(cr, Colour::hex(0xff8020));
        cairo_fill(cr);
        cairo_restore(cr);
    } else if (symbol == "exclamation") {
        draw::roundedRect(cr, cx - s * 0.12, cy - s * 0.46, s * 0.24, s * 0.6, s * 0.1);
        draw::circle(cr, cx, cy + s * 0.34, s * 0.12);
        fillOutlined(cr, Colour::hex(0xffd040), s * 0.06);
    } else if (symbol == "flag" || symbol == "distance") {
        cairo_move_to(cr, cx - s * 0.24, cy + s * 0.42);
        cairo_line_to(cr, cx - s * 0.24, cy - s * 0.4);
        draw::stroke(cr, plain ? WHITE : INK, s * 0.08);
        // The cloth starts at cx - 0.22 s, inside the pole's width of -0.28 s to -0.2 s, so it
        // sits on the pole without a gap.
        cairo_move_to(cr, cx - s * 0.22, cy - s * 0.4);
        cairo_line_to(cr, cx + s * 0.34, cy - s * 0.24);
        cairo_line_to(cr, cx - s * 0.22, cy - s * 0.06);
        cairo_close_path(cr);
        fillOutlined(cr, symbol == "flag" ? Colour::hex(0xff5040) : Colour::hex(0x40c0ff),
                     s * 0.04);
        if (symbol == "distance") {
            text.drawCentred(cr, "m", cx + s * 0.14, cy + s * 0.22, s * 0.4,
                             {s * 0.36, FontWeight::Bold, WHITE, INK, s * 0.04});
        }
    } else if (symbol == "heart") {
        cairo_move_to(cr, cx, cy + s * 0.36);
        cairo_curve_to(cr, cx - s * 0.5, cy, cx - s * 0.32, cy - s * 0.42, cx, cy - s * 0.18);
        cairo_curve_to(cr, cx + s * 0.32, cy - s * 0.42, cx + s * 0.5, cy, cx, cy + s * 0.36);
        draw::fillVertical(cr, cy - s * 0.4, cy + s * 0.36, Colour::hex(0xff7080),
                           Colour::hex(0xc01830), true);
        draw::stroke(cr, INK, s * 0.04);
    } else if (symbol == "target" || symbol == "bonustarget" || symbol == "targetpassed") {
        Colour c = symbol == "target"        ? Colour::hex(0xff5040)
                   : symbol == "bonustarget" ? Colour::hex(0x40c0ff)
                                             : Colour::hex(0x50e060);
        cairo_move_to(cr, cx, cy + s * 0.48);
        cairo_line_to(cr, cx - s * 0.3, cy);
        // The arc runs from 153 to 387 degrees over the top, 234 degrees in all, and ends level
        // with where it began; closing the path draws the right flank down to the tip.
        cairo_arc(cr, cx, cy - s * 0.12, s * 0.32, M_PI * 0.85, M_PI * 2.15);
        cairo_close_path(cr);
        fillOutlined(cr, c, s * 0.06);
        if (symbol == "targetpassed") {
            cairo_move_to(cr, cx - s * 0.14, cy - s * 0.12);
            cairo_line_to(cr, cx - s * 0.03, cy);
            cairo_line_to(cr, cx + s * 0.16, cy - s * 0.24);
            draw::stroke(cr, WHITE, s * 0.08);
        } else {
            draw::circle(cr, cx, cy - s * 0.12, s * 0.12);
            draw::setColour(cr, WHITE);
            cairo_fill(cr);
        }
    } else if (symbol == "fire") {
        cairo_move_to(cr, cx, cy - s * 0.44);
        cairo_curve_to(cr, cx + s * 0.4, cy - s * 0.1, cx + s * 0.36, cy + s * 0.4, cx,
                       cy + s * 0.42);
        cairo_curve_to(cr, cx - s * 0.36, cy + s * 0.4, cx - s * 0.4, cy - s * 0.05, cx,
                       cy - s * 0.44);
        draw::fillVertical(cr, cy - s * 0.44, cy + s * 0.42, Colour::hex(0xffe040),
                           Colour::hex(0xff4010), true);
        draw::stroke(cr, Colour::hex(0x801000), s * 0.04);
    } else {
        return false;
    }
    (void)fg;
    return true;
}

} // namespace assetgen
