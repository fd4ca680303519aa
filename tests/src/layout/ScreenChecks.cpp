/*
 * Judges one scanned screen and returns a list of layout findings. checkScreen first drops texts
 * that lie behind a full-screen picture, then checks each remaining text for position, hidden
 * glyphs and contrast, and after that texts against each other, pictures and buttons. Geometry
 * comes from the scan in stage units. Visibility and contrast come from comparing two renderings
 * of the same screen, one with its texts and one without.
 */
#include "src/layout/ScreenChecks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace layoutcheck {
namespace {

// Slack for rounding, in stage units.
constexpr double SLACK = 0.75;
// A glyph with less than this share of its pixels changed by the text is hidden.
constexpr double SHOWN_SHARE = 0.12;

// Takes up to four numbers, and the pattern may use fewer, as surplus arguments are ignored. Text
// beyond the buffer is cut off, not written past it.
std::string format(const char* pattern, double a, double b = 0, double c = 0, double d = 0) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, pattern, a, b, c, d);
    return buffer;
}

std::string describe(const platform::Rectangle& r) {
    return format("(%.1f, %.1f, %.1f x %.1f)", r.x, r.y, r.width, r.height);
}

// The outer box is widened by SLACK on each side: against an edge at 0, a box starting at -0.75 is
// still inside and one at -1 is not.
bool inside(const platform::Rectangle& inner, const platform::Rectangle& outer) {
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
           inner.right() <= outer.right() + SLACK && inner.bottom() <= outer.bottom() + SLACK;
}

// The shared area must be deeper than SLACK both ways, so neighbours that merely touch do not
// overlap.
bool overlaps(const platform::Rectangle& a, const platform::Rectangle& b) {
    const platform::Rectangle cut = a.intersection(b);
    return cut.width > SLACK && cut.height > SLACK;
}

// Half-open: x1 and y1 are one past the last pixel, so equal ends mean no pixels.
struct PixelBox {
    int x0, y0, x1, y1;
};

// Scales, then offsets, rounds and clamps to the image. With a scale of 2 and an offset of 10, x =
// 5 becomes pixel 20. A box wholly off the image collapses to an empty range, so the pixel loops
// cannot read outside the buffers.
PixelBox pixelsOf(const platform::Rectangle& r, const RenderedScreen& s) {
    auto clampX = [&](double v) {
        return std::clamp(static_cast<int>(std::lround(v)), 0, s.width);
    };
    auto clampY = [&](double v) {
        return std::clamp(static_cast<int>(std::lround(v)), 0, s.height);
    };
    return {clampX(r.x * s.scale + s.offsetX), clampY(r.y * s.scale + s.offsetY),
            clampX(r.right() * s.scale + s.offsetX), clampY(r.bottom() * s.scale + s.offsetY)};
}

// `i` is the index of a pixel's red byte, and alpha is ignored. The largest difference in one
// channel decides, so a change of hue at equal brightness counts too. A difference of exactly 24
// does not.
bool changedByText(const RenderedScreen& s, std::size_t i) {
    int most = 0;
    for (int c = 0; c < 3; ++c) {
        most = std::max(most, std::abs(int(s.withText[i + c]) - int(s.withoutText[i + c])));
    }
    return most > 24;
}

double luminanceAt(const std::vector<std::uint8_t>& rgba, std::size_t i) {
    return relativeLuminance(rgba[i], rgba[i + 1], rgba[i + 2]);
}

} // namespace

// Relative luminance as WCAG uses it, from 0 for black to 1 for white. Channels are made linear
// before weighting, because sRGB values are not proportional to light.
double relativeLuminance(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto linear = [](std::uint8_t v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The order of the arguments does not matter. The 0.05 keeps black from dividing by zero and makes
// white on black 1.05 / 0.05 = 21, the largest ratio.
double contrastRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<Finding> checkScreen(const ScreenScan& scan, const platform::Rectangle& visible,
                                 const RenderedScreen& rendered) {
    std::vector<Finding> findings;
    // A picture over the whole screen (a backdrop, a dimming veil) hides on purpose what
    // was drawn before it: those texts are no longer on show.
    int firstShown = 0;
    // Keeps the highest drawing order among the pictures that cover the screen. With covering
    // pictures at orders 2 and 7, texts up to order 7 are dropped and those from 8 on are checked.
    for (const ScannedImage& image : scan.images) {
        if (inside(visible, image.bounds)) {
            firstShown = std::max(firstShown, image.order);
        }
    }
    std::vector<const ScannedText*> shown;
    for (const ScannedText& text : scan.texts) {
        if (text.order > firstShown) {
            shown.push_back(&text);
        }
    }
    for (const ScannedText* shownText : shown) {
        const ScannedText& text = *shownText;
        // A text needs at least one glyph here, as front() on an empty list is undefined. `ink`
        // grows to the box around all its glyphs.
        platform::Rectangle ink = text.glyphs.front();
        for (const auto& g : text.glyphs) {
            ink = ink.united(g);
        }
        if (!inside(ink, visible)) {
            findings.push_back({"outside screen", text.name,
                                "glyphs " + describe(ink) + " screen " + describe(visible)});
            if (!overlaps(ink, visible)) {
                // Nowhere on the screen: there are no pixels of it to read.
                continue;
            }
        }
        // Outlined glyphs reach a little past their advance: allow a tenth of the size.
        const double overshoot = text.field ? 0.1 * text.field->fontSize() : 0.0;
        const platform::Rectangle box{text.box.x - overshoot, text.box.y - overshoot,
                                      text.box.width + 2 * overshoot,
                                      text.box.height + 2 * overshoot};
        for (const auto& g : text.glyphsInBox) {
            if (!inside(g, box)) {
                findings.push_back({"outside box", text.name,
                                    "glyph " + describe(g) + " box " + describe(text.box)});
                // One glyph is enough to report the text, so a long overflowing line gives a
                // single finding.
                break;
            }
        }
        // Pixels the text changes, glyph by glyph; a glyph that changes almost none is hidden.
        std::vector<double> inkLuminance;
        // Sums the luminance of the ground under the changed pixels, and is divided by their
        // number further down to give the mean.
        double behind = 0;
        int hiddenGlyphs = 0;
        for (const auto& g : text.glyphs) {
            const PixelBox pixels = pixelsOf(g, rendered);
            int changed = 0;
            int total = 0;
            for (int y = pixels.y0; y < pixels.y1; ++y) {
                for (int x = pixels.x0; x < pixels.x1; ++x) {
                    // Four bytes per pixel, row by row. The cast makes the multiplication run in
                    // size_t, so a large image cannot overflow int.
                    const std::size_t i = (static_cast<std::size_t>(y) * rendered.width + x) * 4;
                    ++total;
                    if (changedByText(rendered, i)) {
                        ++changed;
                        inkLuminance.push_back(luminanceAt(rendered.withText, i));
                        behind += luminanceAt(rendered.withoutText, i);
                    }
                }
            }
            // Of 200 pixels fewer than 24 must have changed for the glyph to count as hidden. A
            // glyph with no pixels on the image is not counted.
            if (total > 0 && changed < SHOWN_SHARE * total) {
                ++hiddenGlyphs;
            }
        }
        // Hidden glyphs with nothing drawn over them are a matter of contrast, checked below.
        std::string cover;
        for (const ScannedImage& image : scan.images) {
            // Only pictures drawn after the text and overlapping its ink can cover it. If several
            // do, the last one in the scan gives its name to the finding.
            if (hiddenGlyphs > 0 && image.order > text.order && overlaps(image.bounds, ink)) {
                cover = image.name;
            }
        }
        if (!cover.empty()) {
            findings.push_back({"covered", text.name,
                                std::to_string(hiddenGlyphs) + " of " +
                                    std::to_string(text.glyphs.size()) + " glyphs hidden by " +
                                    cover});
        }
        // A covered text with almost no changed pixels gets no contrast finding on top. With four
        // or more pixels left, its contrast is still measured.
        if (inkLuminance.size() < 4 && cover.empty()) {
            // Nothing over it and hardly a pixel changed: it is the colour of its ground.
            findings.push_back({"contrast", text.name, "no pixel stands out"});
        } else if (inkLuminance.size() >= 4) {
            behind /= static_cast<double>(inkLuminance.size());
            std::sort(inkLuminance.begin(), inkLuminance.end());
            // Takes values a tenth in from both ends, so a few stray or blended edge pixels do not
            // decide: of 50 sorted pixels, those at index 5 and 45. The better of the two ratios
            // counts, so light letters with a dark outline pass if either stands out.
            const double dark = inkLuminance[inkLuminance.size() / 10];
            const double light = inkLuminance[inkLuminance.size() * 9 / 10];
            const double contrast =
                std::max(contrastRatio(dark, behind), contrastRatio(light, behind));
            if (contrast < MIN_CONTRAST) {
                findings.push_back({"contrast", text.name, format("%.2f:1", contrast)});
            }
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Starting at i + 1 compares a pair once and no text with itself. Any number of touching
        // glyphs gives one finding per pair. Texts found wholly off the screen above still take
        // part.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            bool hit = false;
            for (const auto& a : shown[i]->glyphs) {
                for (const auto& b : shown[j]->glyphs) {
                    hit = hit || overlaps(a, b);
                }
            }
            if (hit) {
                findings.push_back({"text overlap", shown[i]->name, shown[j]->name});
            }
        }
    }
    // Pictures, like texts, stay on the screen; one that spans it is a backdrop.
    for (const ScannedImage& image : scan.images) {
        // Reports pictures partly or wholly off the screen, but not one that contains it. Unlike
        // texts, pictures behind a backdrop are not filtered out, and neither are the buttons
        // below.
        if (!inside(image.bounds, visible) && !inside(visible, image.bounds)) {
            findings.push_back({"picture outside screen", image.name,
                                describe(image.bounds) + " screen " + describe(visible)});
        }
    }
    for (std::size_t i = 0; i < scan.buttons.size(); ++i) {
        const ScannedButton& button = scan.buttons[i];
        if (!inside(button.hitArea, visible)) {
            findings.push_back({"button outside screen", button.name,
                                describe(button.hitArea) + " screen " + describe(visible)});
        }
        // Pairs are again compared once, and the finding goes under the name of the button that
        // comes first in the scan.
        for (std::size_t j = i + 1; j < scan.buttons.size(); ++j) {
            if (overlaps(button.hitArea, scan.buttons[j].hitArea)) {
                findings.push_back({"hit areas overlap", button.name,
                                    scan.buttons[j].name + " " + describe(button.hitArea) + " " +
                                        describe(scan.buttons[j].hitArea)});
            }
        }
    }
    return findings;
}

} // namespace layoutcheck
