/*
 * Draws cartoon pets, pet heads and hats with cairo, picking the drawing by the entry's style
 * word. The entry point sets up a position and scale for the style and then hands over to helpers
 * that work in fixed units of their own: a pet from its feet, a head from its centre, a hat from
 * the anchor that rests on the head. Placement of whole pets is asked from PetPlacement, which
 * also reports the head circles, so a change there moves both together. Shapes are painted back to
 * front, so the order of the calls decides what covers what. A style it does not know leaves the
 * context untouched and returns false.
 */
#include "PetPainter.hpp"

#include "PetPlacement.hpp"
#include "PetRig.hpp"
#include "SymbolPainter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assetgen {

namespace {

const Colour INK = Colour::hex(0x1a1a22);
const Colour WHITE = Colour::hex(0xffffff);

struct PetLook {
    Colour fur, light, accent;
};

// The last return has no test, so a word other than the six above it gets the cat's colours.
PetLook look(const std::string& pet) {
    if (pet == "bear")
        return {Colour::hex(0x9a6432), Colour::hex(0xe0b887), Colour::hex(0x4a2a10)};
    if (pet == "bunny")
        return {Colour::hex(0xeeeef4), Colour::hex(0xffffff), Colour::hex(0xff9ab8)};
    if (pet == "chicken")
        return {Colour::hex(0xfff2a0), Colour::hex(0xffffff), Colour::hex(0xff4030)};
    if (pet == "croc")
        return {Colour::hex(0x4caf50), Colour::hex(0xc8e890), Colour::hex(0x2a6a2a)};
    if (pet == "dog")
        return {Colour::hex(0xd8a868), Colour::hex(0xfff0d8), Colour::hex(0x7a4a20)};
    if (pet == "monkey")
        return {Colour::hex(0x8a5a30), Colour::hex(0xf0c898), Colour::hex(0x5a3418)};
    return {Colour::hex(0xff9a30), Colour::hex(0xffe0b0), Colour::hex(0xc05a10)}; // cat
}

// The stroke keeps the path and the fill then covers its inner half, so about half of `width`
// shows as an outline around the shape. The fill uses up the path, which leaves a clean start for
// the next one.
void outlined(cairo_t* cr, const Colour& fill, double width = 1.6) {
    draw::stroke(cr, INK, width, true);
    draw::setColour(cr, fill);
    cairo_fill(cr);
}

// Head facing right, centred on (0, 0) with radius r (the context is already turned).
void head(cairo_t* cr, const std::string& pet, double r) {
    // Shapes are fractions of r, but most line widths are plain numbers. Callers therefore pass
    // HEAD_RADIUS and scale the context for another size, which keeps the outlines in proportion
    // to the head.
    const PetLook l = look(pet);
    // ears behind the head
    if (pet == "bunny") {
        for (double side : {-1.0, 1.0}) {
            cairo_save(cr);
            // The ears turn by -0.65 and -0.25 radians, so both lean to the left, away from the
            // face, and spread 0.4 apart.
            cairo_rotate(cr, side * 0.2 - 0.45);
            draw::ellipse(cr, side * r * 0.32, -r * 1.15, r * 0.26, r * 0.55);
            outlined(cr, l.fur);
            draw::ellipse(cr, side * r * 0.32, -r * 1.12, r * 0.13, r * 0.4);
            draw::setColour(cr, l.accent);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    } else if (pet == "cat") {
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, side * r * 0.75, -r * 0.45);
            cairo_line_to(cr, side * r * 0.6, -r * 1.25);
            cairo_line_to(cr, side * r * 0.05, -r * 0.85);
            cairo_close_path(cr);
            outlined(cr, l.fur);
        }
    } else if (pet == "bear" || pet == "monkey") {
        for (double side : {-1.0, 1.0}) {
            // The bear's ears sit high on the skull, the monkey's at its sides. The skull is
            // painted later and hides their inner parts.
            double x = pet == "bear" ? side * r * 0.68 : side * r * 1.0;
            double y = pet == "bear" ? -r * 0.72 : -r * 0.1;
            draw::circle(cr, x, y, r * 0.34);
            outlined(cr, l.fur);
            draw::circle(cr, x, y, r * 0.18);
            draw::setColour(cr, l.light);
            cairo_fill(cr);
        }
    } else if (pet == "chicken") {
        // The three circles form one path that is outlined once, so the fill hides the strokes
        // where they overlap and the comb reads as one shape. The middle one stands 0.08 r higher.
        for (int i = 0; i < 3; ++i) {
            draw::circle(cr, -r * 0.25 + i * r * 0.28, -r * 0.98 + (i == 1 ? -r * 0.08 : 0),
                         r * 0.2);
        }
        outlined(cr, l.accent);
    }
    // skull
    if (pet == "croc") {
        draw::ellipse(cr, 0, 0, r, r * 0.88);
    } else {
        draw::circle(cr, 0, 0, r);
    }
    // The gradient's centre lies up and to the left of the skull's, which makes it look round. The
    // path is kept for the outline that follows.
    draw::fillRadial(cr, -r * 0.3, -r * 0.4, r * 1.6, l.fur.shaded(1.25), l.fur.shaded(0.85), true);
    draw::stroke(cr, INK, 1.8);
    if (pet == "dog") {
        // floppy ear on the near side
        cairo_move_to(cr, -r * 0.2, -r * 0.85);
        // The second curve ends where the path began, so the ear closes without a further line. It
        // comes after the skull to hang over it.
        cairo_curve_to(cr, -r * 0.9, -r * 0.9, -r * 1.1, r * 0.1, -r * 0.75, r * 0.45);
        cairo_curve_to(cr, -r * 0.5, r * 0.2, -r * 0.4, -r * 0.4, -r * 0.2, -r * 0.85);
        outlined(cr, l.accent);
    }
    // snout towards the right
    if (pet == "croc") {
        draw::roundedRect(cr, r * 0.2, -r * 0.1, r * 1.25, r * 0.62, r * 0.25);
        outlined(cr, l.fur.shaded(0.95));
        // Four teeth hang from the snout's lower edge, which is at -0.1 r + 0.62 r = 0.52 r. Each
        // is 0.16 r wide and they start 0.24 r apart, which leaves gaps of 0.08 r. The fill closes
        // each triangle by itself.
        for (int i = 0; i < 4; ++i) {
            double x = r * 0.45 + i * r * 0.24;
            cairo_move_to(cr, x, r * 0.52);
            cairo_line_to(cr, x + r * 0.08, r * 0.68);
            cairo_line_to(cr, x + r * 0.16, r * 0.52);
        }
        draw::setColour(cr, WHITE);
        cairo_fill(cr);
        draw::circle(cr, r * 1.3, r * 0.02, r * 0.06);
        draw::setColour(cr, INK);
        cairo_fill(cr);
    } else if (pet == "chicken") {
        cairo_move_to(cr, r * 0.8, -r * 0.15);
        cairo_line_to(cr, r * 1.4, r * 0.08);
        cairo_line_to(cr, r * 0.8, r * 0.3);
        cairo_close_path(cr);
        outlined(cr, Colour::hex(0xff9a20));
        draw::ellipse(cr, r * 0.75, r * 0.5, r * 0.12, r * 0.2);
        outlined(cr, l.accent, 1);
    } else {
        // Nose, mouth, whiskers and teeth are placed from sx, so this one value moves the whole
        // muzzle; dog and bear have theirs further forward.
        const double sx = pet == "dog" || pet == "bear" ? r * 0.62 : r * 0.55;
        draw::ellipse(cr, sx, r * 0.28, r * 0.5, r * 0.38);
        outlined(cr, l.light);
        draw::ellipse(cr, sx + r * 0.38, r * 0.12, r * 0.16, r * 0.12);
        draw::setColour(cr, pet == "bunny" || pet == "cat" ? Colour::hex(0xff7a9a) : INK);
        cairo_fill(cr);
        cairo_move_to(cr, sx + r * 0.05, r * 0.45);
        cairo_curve_to(cr, sx + r * 0.2, r * 0.6, sx + r * 0.35, r * 0.55, sx + r * 0.42, r * 0.38);
        draw::stroke(cr, INK, 1.2);
        if (pet == "cat") {
            for (int i = -1; i <= 1; ++i) {
                // The whiskers start at one point and fan out to heights 0.05 r, 0.2 r and 0.35 r.
                // They share one path and one stroke.
                cairo_move_to(cr, sx + r * 0.3, r * 0.28);
                cairo_line_to(cr, sx + r * 1.0, r * (0.2 + 0.15 * i));
            }
            draw::stroke(cr, INK, 0.8);
        }
        if (pet == "bunny") {
            cairo_rectangle(cr, sx + r * 0.12, r * 0.5, r * 0.18, r * 0.2);
            outlined(cr, WHITE, 0.8);
        }
        if (pet == "monkey") {
            // The patch has the snout's colour but is partly see-through, so the snout's outline
            // still shows where the two cross. It has to come before the eye, which lies on top of
            // it.
            draw::ellipse(cr, r * 0.25, -r * 0.2, r * 0.55, r * 0.5);
            draw::setColour(cr, Colour{l.light.r, l.light.g, l.light.b, 0.8});
            cairo_fill(cr);
        }
    }
    // eye
    draw::ellipse(cr, r * 0.32, -r * 0.28, r * 0.2, r * 0.26);
    outlined(cr, WHITE, 1.2);
    // The pupil's centre is 0.06 r to the right of the white's, so the pet looks the way it faces.
    draw::circle(cr, r * 0.38, -r * 0.26, r * 0.1);
    draw::setColour(cr, INK);
    cairo_fill(cr);
    draw::circle(cr, r * 0.41, -r * 0.31, r * 0.035);
    draw::setColour(cr, WHITE);
    cairo_fill(cr);
    // goggles band
    if (pet != "chicken") {
        // The band ends at 0.1 r, just short of the eye, whose white starts at 0.32 r - 0.2 r =
        // 0.12 r.
        cairo_move_to(cr, -r * 0.95, -r * 0.42);
        cairo_line_to(cr, r * 0.1, -r * 0.5);
        draw::stroke(cr, Colour::hex(0x303848), r * 0.12);
    }
}

// Draws the same line twice, first in ink and 2.4 wider, then in fur on top, which leaves 1.2 of
// ink on each side. The first stroke must keep the path for the second.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, const Colour& fur,
          double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    draw::stroke(cr, INK, width + 2.4, true);
    draw::stroke(cr, fur, width);
}

// Works in the body's own coordinates and spans x from -25 to -11. The body reaches back to -14,
// so the pack has to be painted first to look strapped on behind it.
void jetpack(cairo_t* cr, bool flames) {
    draw::roundedRect(cr, -25, -16, 14, 30, 5);
    draw::fillVertical(cr, -16, 14, Colour::hex(0xe0e6f0), Colour::hex(0x7a8498), true);
    draw::stroke(cr, INK, 1.6);
    draw::roundedRect(cr, -23, 12, 10, 6, 2);
    outlined(cr, Colour::hex(0x505868), 1.2);
    if (flames) {
        cairo_move_to(cr, -23, 18);
        cairo_curve_to(cr, -24, 26, -19, 34, -18, 36);
        cairo_curve_to(cr, -17, 34, -12, 26, -13, 18);
        cairo_close_path(cr);
        // The gradient runs over the flame's own height, 18 to 36, and its lower colour is partly
        // transparent so that the tip fades out.
        draw::fillVertical(cr, 18, 36, Colour::hex(0xfff0a0), Colour::hex(0xff5000, 0.4));
    }
}

// Draws the pet of a pose with its feet at (fx, fy).
void pet(cairo_t* cr, const std::string& word, const PetPose& p, double fx, double fy) {
    const PetLook l = look(word);
    cairo_save(cr);
    cairo_translate(cr, fx, fy);
    const double legLength = 14;
    // The origin is at the feet and y grows downwards, so the legs end at y = 0 at the lowest.
    // With bodyY at -20 the hip is at -8 and a full leg would reach 6, so it is cut to 0; with
    // bodyY at -30 the leg ends at -4 and the foot hangs in the air.
    const double hipY = p.bodyY + 12;
    // far leg and arm
    limb(cr, p.bodyX - 3, hipY, p.bodyX - 3 - 7 * p.legSwing, std::min(0.0, hipY + legLength),
         l.fur.shaded(0.8), 6);
    // The hand rises as armLift grows: from 4 below the body's centre at 0 to 10 above it at 1.
    // The far limbs use a darker fur to set them back.
    limb(cr, p.bodyX + 6, p.bodyY - 6, p.bodyX + 14, p.bodyY + 4 - 14 * p.armLift,
         l.fur.shaded(0.8), 5);
    // body with the jetpack on its back
    cairo_save(cr);
    // The scale comes after the turn, so the squash works along the body's own axis and not the
    // picture's. Jetpack, tail and torso share this transform; the limbs and the head stay outside
    // it and take the body's lean from the pose alone.
    cairo_translate(cr, p.bodyX, p.bodyY);
    cairo_rotate(cr, p.bodyAngle);
    cairo_scale(cr, 1, p.squash);
    jetpack(cr, p.flames);
    if (word == "monkey" || word == "cat" || word == "croc") {
        cairo_move_to(cr, -10, 8);
        // The croc's tail is thick and ends low, at y = 10, while the monkey's and the cat's curl
        // up to y = -14.
        cairo_curve_to(cr, -26, 10, -30, -6, word == "croc" ? -32 : -24, word == "croc" ? 10 : -14);
        draw::stroke(cr, INK, word == "croc" ? 9 : 6.4, true);
        draw::stroke(cr, l.fur, word == "croc" ? 6.5 : 4);
    }
    draw::ellipse(cr, 0, 0, 14, 17);
    draw::fillRadial(cr, -4, -6, 22, l.fur.shaded(1.2), l.fur.shaded(0.85), true);
    draw::stroke(cr, INK, 1.8);
    draw::ellipse(cr, 4, 3, 8, 11);
    draw::setColour(cr, l.light);
    cairo_fill(cr);
    if (word == "chicken") {
        draw::ellipse(cr, -6, 0, 8, 10);
        outlined(cr, WHITE, 1.2);
    }
    cairo_restore(cr);
    // near leg and arm
    limb(cr, p.bodyX + 3, hipY, p.bodyX + 3 + 7 * p.legSwing, std::min(0.0, hipY + legLength),
         word == "chicken" ? Colour::hex(0xff9a20) : l.fur, 6);
    // The foot follows the end of the near leg, 2 units further to the right so that the toes
    // point forward. It repeats the leg's swing and ground limit, so these must change together.
    draw::ellipse(cr, p.bodyX + 5 + 7 * p.legSwing, std::min(0.0, hipY + legLength) - 1, 5, 3);
    outlined(cr, word == "chicken" ? Colour::hex(0xff9a20) : l.fur.shaded(0.9), 1.2);
    limb(cr, p.bodyX + 2, p.bodyY - 6, p.bodyX + 12, p.bodyY + 6 - 16 * p.armLift, l.fur, 5);
    // head
    cairo_translate(cr, p.headX, p.headY);
    // The body's transform has been undone, so the head's place counts from the feet, and
    // squashing the body does not move it. Being last, the head covers the shoulders and the near
    // arm where they meet.
    cairo_rotate(cr, p.headAngle);
    head(cr, word, PetRig::HEAD_RADIUS);
    cairo_restore(cr);
}

// Portraits keep this clear of their frame's edges, fading in over PORTRAIT_FADE.
constexpr double PORTRAIT_MARGIN = 3;
constexpr double PORTRAIT_FADE = 16;
// The portrait's frame number picks the pet, so reordering this list changes which frame shows
// which pet. The modulus in the portrait branch has to match its length.
const char* const PORTRAIT_ORDER[] = {"cat", "monkey", "dog", "bunny", "bear", "croc", "chicken"};

// The hats of the play: 72 units wide with the anchor that sits on the head at (36, 61).
constexpr double HAT_WIDTH = 72;
constexpr double HAT_ANCHOR_Y = 61;
constexpr double HAT_SCALE = 0.82;

// One hat of the 84: a shape in a colour.
void hat(cairo_t* cr, int type, double w) {
    // Types count from 1, and twelve shapes share a colour before the next colour begins. Type 14
    // is (13 % 12, 13 / 12), shape 1 in colour 1: a blue cap. Twelve shapes in seven colours make
    // the 84.
    const int shape = (type - 1) % 12;
    const int tint = (type - 1) / 12;
    const Colour colours[] = {Colour::hex(0xe03030), Colour::hex(0x3070e0), Colour::hex(0x30b040),
                              Colour::hex(0xf0c020), Colour::hex(0x9040d0), Colour::hex(0x303030),
                              Colour::hex(0xff80c0)};
    const Colour c = colours[tint % 7];
    // Colour 3 is yellow itself, so its band is dark to stand out.
    const Colour band = tint % 7 == 3 ? Colour::hex(0x303030) : Colour::hex(0xffe060);
    // Heights are given upwards from the brim, which is fixed, while the middle follows the width
    // passed in.
    const double cx = w / 2, brim = HAT_ANCHOR_Y;
    switch (shape) {
    case 0: // top hat
        draw::roundedRect(cr, cx - 16, brim - 44, 32, 42, 3);
        outlined(cr, c);
        cairo_rectangle(cr, cx - 16, brim - 12, 32, 6);
        draw::setColour(cr, band);
        cairo_fill(cr);
        draw::ellipse(cr, cx, brim - 2, 28, 4);
        outlined(cr, c.shaded(0.8));
        break;
    case 1: // cap with a peak to the right
        // With y pointing down, the arc from pi to 2 pi is the upper half of the circle; closing
        // the path adds the flat lower edge.
        cairo_arc(cr, cx, brim - 2, 19, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        outlined(cr, c);
        draw::ellipse(cr, cx + 22, brim - 2, 14, 3.5);
        outlined(cr, c.shaded(0.7));
        draw::circle(cr, cx, brim - 21, 3);
        outlined(cr, band, 1);
        break;
    case 2: // crown
        cairo_move_to(cr, cx - 18, brim - 2);
        cairo_line_to(cr, cx - 20, brim - 26);
        cairo_line_to(cr, cx - 10, brim - 14);
        cairo_line_to(cr, cx, brim - 30);
        cairo_line_to(cr, cx + 10, brim - 14);
        cairo_line_to(cr, cx + 20, brim - 26);
        cairo_line_to(cr, cx + 18, brim - 2);
        cairo_close_path(cr);
        // The crown is gold for each type, and the tint shows only in its jewel.
        draw::fillVertical(cr, brim - 30, brim, Colour::hex(0xfff07a), Colour::hex(0xd08a10), true);
        draw::stroke(cr, INK, 1.6);
        draw::circle(cr, cx, brim - 10, 3.5);
        draw::setColour(cr, c);
        cairo_fill(cr);
        break;
    case 3: // cowboy hat
        draw::ellipse(cr, cx, brim - 4, 32, 7);
        outlined(cr, c.shaded(0.8));
        draw::roundedRect(cr, cx - 15, brim - 28, 30, 24, 9);
        outlined(cr, c);
        cairo_rectangle(cr, cx - 15, brim - 11, 30, 4);
        draw::setColour(cr, band);
        cairo_fill(cr);
        break;
    case 4: // beanie with a bobble
        cairo_arc(cr, cx, brim - 2, 19, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        outlined(cr, c);
        cairo_rectangle(cr, cx - 20, brim - 8, 40, 7);
        outlined(cr, band, 1.2);
        draw::circle(cr, cx, brim - 24, 5);
        outlined(cr, WHITE);
        break;
    case 5: // party cone
        cairo_move_to(cr, cx - 15, brim - 1);
        cairo_line_to(cr, cx, brim - 46);
        cairo_line_to(cr, cx + 15, brim - 1);
        cairo_close_path(cr);
        outlined(cr, c);
        // The dots climb to the right, 6 across and 9 up each time, and are filled as one path.
        for (int i = 0; i < 3; ++i) {
            draw::circle(cr, cx - 6 + i * 6, brim - 10 - i * 9, 2.5);
        }
        draw::setColour(cr, band);
        cairo_fill(cr);
        draw::circle(cr, cx, brim - 47, 4);
        outlined(cr, band, 1);
        break;
    case 6: // helmet
        cairo_arc(cr, cx, brim, 22, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        draw::fillVertical(cr, brim - 22, brim, c.shaded(1.3), c.shaded(0.8), true);
        draw::stroke(cr, INK, 1.6);
        cairo_move_to(cr, cx, brim - 22);
        cairo_line_to(cr, cx, brim);
        draw::stroke(cr, band, 3);
        break;
    case 7: // bow
        // Two triangles meet at the middle, and the knot painted afterwards covers the point where
        // they touch.
        cairo_move_to(cr, cx, brim - 8);
        cairo_line_to(cr, cx - 16, brim - 18);
        cairo_line_to(cr, cx - 16, brim + 2);
        cairo_close_path(cr);
        cairo_move_to(cr, cx, brim - 8);
        cairo_line_to(cr, cx + 16, brim - 18);
        cairo_line_to(cr, cx + 16, brim + 2);
        cairo_close_path(cr);
        outlined(cr, c);
        draw::circle(cr, cx, brim - 8, 4);
        outlined(cr, c.shaded(0.7));
        break;
    case 8: // wizard hat with stars
        cairo_move_to(cr, cx - 20, brim - 2);
        // The tip leans to the right and reaches 54 above the brim, which is y = 7 in the picture.
        cairo_curve_to(cr, cx - 8, brim - 20, cx - 2, brim - 40, cx + 14, brim - 54);
        cairo_curve_to(cr, cx + 6, brim - 36, cx + 10, brim - 20, cx + 20, brim - 2);
        cairo_close_path(cr);
        outlined(cr, c);
        draw::star(cr, cx - 2, brim - 18, 5, 2, 5);
        draw::setColour(cr, band);
        cairo_fill(cr);
        draw::ellipse(cr, cx, brim - 2, 26, 4);
        outlined(cr, c.shaded(0.8));
        break;
    case 9: // horned helmet
        // The horns come before the dome so that it hides their roots, which lie 12 to 16 from the
        // middle, inside its radius of 19.
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, cx + side * 16, brim - 10);
            cairo_curve_to(cr, cx + side * 28, brim - 14, cx + side * 30, brim - 30, cx + side * 26,
                           brim - 38);
            cairo_curve_to(cr, cx + side * 22, brim - 26, cx + side * 18, brim - 20, cx + side * 12,
                           brim - 18);
            cairo_close_path(cr);
            outlined(cr, Colour::hex(0xfff4e0));
        }
        cairo_arc(cr, cx, brim, 19, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        outlined(cr, c);
        break;
    case 10: // chef's hat
        for (int i = -1; i <= 1; ++i) {
            // The middle puff stands 4 higher than its neighbours. The white box drawn next covers
            // their lower parts.
            draw::circle(cr, cx + i * 10, brim - 28 - (i == 0 ? 4 : 0), 11);
        }
        outlined(cr, WHITE);
        cairo_rectangle(cr, cx - 14, brim - 22, 28, 20);
        outlined(cr, WHITE);
        cairo_rectangle(cr, cx - 14, brim - 8, 28, 6);
        draw::setColour(cr, c);
        cairo_fill(cr);
        break;
    // Callers pass types from 1 up, so the one remainder left for this case is 11.
    default: // pirate hat with a skull
        cairo_move_to(cr, cx - 26, brim - 4);
        cairo_curve_to(cr, cx - 18, brim - 34, cx + 18, brim - 34, cx + 26, brim - 4);
        cairo_curve_to(cr, cx + 10, brim - 10, cx - 10, brim - 10, cx - 26, brim - 4);
        outlined(cr, c.shaded(0.6));
        draw::circle(cr, cx, brim - 20, 4.5);
        draw::setColour(cr, WHITE);
        cairo_fill(cr);
        break;
    }
}

} // namespace

bool PetPainter::draw(const DrawContext& c) {
    const std::string& style = c.entry.style;
    cairo_t* cr = c.cr;
    const double w = c.width(), h = c.height();
    if (style == "pet" || style == "petpicture" || style == "awardpet") {
        const std::optional<PlacedPet> placed = PetPlacement::of(c.entry, c.frame);
        // Of these three styles just an award pet can lack a place, when the award table has no
        // row for it. Nothing has been drawn by then.
        if (!placed) {
            return false;
        }
        cairo_save(cr);
        cairo_translate(cr, placed->feetX, placed->feetY);
        cairo_scale(cr, placed->scale, placed->scale);
        pet(cr, c.entry.text, placed->pose, 0, 0);
        cairo_restore(cr);
    } else if (style == "pethead") {
        // Dividing by 1.35 leaves room around the skull: a 54 by 54 picture gives a radius of 20.
        // The shift below moves the head down for its ears and left for its snout.
        const double r = std::min(w, h) / 2 / 1.35;
        cairo_save(cr);
        cairo_translate(cr, w / 2 - r * 0.1, h / 2 + r * 0.2);
        cairo_scale(cr, r / PetRig::HEAD_RADIUS, r / PetRig::HEAD_RADIUS);
        head(cr, c.entry.text, PetRig::HEAD_RADIUS);
        cairo_restore(cr);
    } else if (style == "cannonhead") {
        // the head in the barrel, its top towards the muzzle (+x), where the hat points
        const double r = PetPlacement::cannonHeadRadius(w, h);
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        // A quarter turn clockwise takes the head's up direction to +x. The radius comes from the
        // function that headOf also uses, so the drawn head and the reported circle agree.
        cairo_rotate(cr, M_PI / 2);
        cairo_scale(cr, r / PetRig::HEAD_RADIUS, r / PetRig::HEAD_RADIUS);
        head(cr, c.entry.text, PetRig::HEAD_RADIUS);
        cairo_restore(cr);
    } else if (style == "overlaypet") {
        // For a 100 unit square the disc has a radius of 47 and the head one of 26, which leaves
        // space for the white ring at the edge.
        draw::circle(cr, w / 2, h / 2, std::min(w, h) * 0.47);
        draw::fillRadial(cr, w / 2, h * 0.4, std::min(w, h) * 0.6, Colour::hex(0x5f9ae0),
                         Colour::hex(0x1d3357), true);
        draw::stroke(cr, WHITE, 3);
        const double r = std::min(w, h) * 0.26;
        cairo_save(cr);
        cairo_translate(cr, w / 2 - r * 0.15, h / 2 + r * 0.3);
        cairo_scale(cr, r / PetRig::HEAD_RADIUS, r / PetRig::HEAD_RADIUS);
        head(cr, c.entry.text, PetRig::HEAD_RADIUS);
        cairo_restore(cr);
    } else if (style == "portrait") {
        // bust with the top of the head where the shop puts the hat; sized so the head
        // centres on the portrait's pivot and the bust fits the shop's pet window
        const std::string word = PORTRAIT_ORDER[c.frame % 7];
        // The placement has a value for each portrait whatever its frame, so it is read without a
        // test.
        const PlacedPet placed = *PetPlacement::of(c.entry, c.frame);
        // the bust fades out before the frame's edges, so no pet is cut straight down
        // its side where the jetpack or the body would leave the frame
        cairo_push_group(cr);
        // The inner group collects the pet at full strength. It is then painted into the outer
        // group through the sideways mask, and the outer group onto the picture through the
        // downward one, so the two fades multiply in the corners.
        cairo_push_group(cr);
        cairo_save(cr);
        cairo_translate(cr, placed.feetX, placed.feetY);
        cairo_scale(cr, placed.scale, placed.scale);
        pet(cr, word, placed.pose, 0, 0);
        cairo_restore(cr);
        cairo_pop_group_to_source(cr);
        cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, w, 0);
        // For a width of 100 the stops are 0.03, 0.16, 0.84 and 0.97. Beyond the end stops cairo
        // repeats the end colour, so the outermost 3 units stay empty.
        cairo_pattern_add_color_stop_rgba(across, PORTRAIT_MARGIN / w, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(across, PORTRAIT_FADE / w, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(across, 1 - PORTRAIT_FADE / w, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(across, 1 - PORTRAIT_MARGIN / w, 0, 0, 0, 0);
        cairo_mask(cr, across);
        cairo_pattern_destroy(across);
        cairo_pop_group_to_source(cr);
        cairo_pattern_t* down = cairo_pattern_create_linear(0, 0, 0, h);
        // With no stops near the top, the mask is opaque down to the fade at the bottom, and the
        // head is not thinned out.
        cairo_pattern_add_color_stop_rgba(down, 1 - PORTRAIT_FADE / h, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(down, 1 - PORTRAIT_MARGIN / h, 0, 0, 0, 0);
        cairo_mask(cr, down);
        cairo_pattern_destroy(down);
    } else if (style == "hat") {
        // In a frame set, frame 0 is type 1. A single picture carries its type as a number in its
        // text, and text without a number gives 0, which is raised to 1.
        int type =
            c.entry.isFrameSet() ? c.frame + 1 : std::max(1, std::atoi(c.entry.text.c_str()));
        // a little smaller than the picture, around the anchor that sits on the head
        cairo_translate(cr, w / 2, HAT_ANCHOR_Y);
        // Moving to the anchor, scaling and moving back leaves the anchor where it was: a point 50
        // above it lands 41 above it.
        cairo_scale(cr, HAT_SCALE, HAT_SCALE);
        cairo_translate(cr, -w / 2, -HAT_ANCHOR_Y);
        hat(cr, type, w);
    } else if (style == "awardhat") {
        // the same hat at the award pets' size, its anchor where the award screen's table
        // lays it on each pet's head
        const int type = std::max(1, std::atoi(c.entry.text.c_str()));
        cairo_translate(cr, PetPlacement::AWARD_HAT_ANCHOR_X, PetPlacement::AWARD_HAT_ANCHOR_Y);
        cairo_scale(cr, HAT_SCALE * PetPlacement::AWARD_HAT_SCALE,
                    HAT_SCALE * PetPlacement::AWARD_HAT_SCALE);
        // The hat is laid out at its nominal width and not at the picture's, so the anchor lands
        // on the award anchor whatever size the entry has.
        cairo_translate(cr, -HAT_WIDTH / 2, -HAT_ANCHOR_Y);
        hat(cr, type, HAT_WIDTH);
    } else {
        return false;
    }
    return true;
}

} // namespace assetgen
