/*
 * Draws text as filled and optionally outlined cairo paths, using two FreeType faces loaded from a
 * given directory, and supplies the colour arithmetic for it. The draw methods share one pattern:
 * save the cairo state, set hinting, face and size, measure, shrink if needed, place each
 * baseline, then hand the glyph path to paintPath() and restore. Measuring reads the font
 * currently set on the context, so face and size must be set before textWidth() or wrap() is
 * called. Styles are passed by value, so shrinking does not reach the caller.
 */
#include "TextPainter.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace assetgen {

// Takes 0xRRGGBB: 0xFF8000 gives 1, about 0.5 and 0. Bits above the lowest 24 are ignored.
Colour Colour::hex(unsigned rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Below 1 a channel is scaled towards black, from 1 up it moves towards white: 0.4 becomes 0.2 at
// factor 0.5 and 0.4 + 0.6 * 0.5 = 0.7 at 1.5. A factor of 2 or more gives white; alpha stays as
// it is.
Colour Colour::shaded(double factor) const {
    auto channel = [factor](double v) {
        return factor < 1 ? v * factor : v + (1 - v) * std::min(factor - 1, 1.0);
    };
    return {channel(r), channel(g), channel(b), a};
}

std::string TextPainter::fontPath(const std::string& fontDir, FontWeight weight) {
    return fontDir + (weight == FontWeight::Bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

TextPainter::TextPainter(const std::string& fontDir) {
    if (FT_Init_FreeType(&library_) != 0) {
        throw std::runtime_error("cannot start FreeType");
    }
    if (FT_New_Face(library_, fontPath(fontDir, FontWeight::Regular).c_str(), 0, &regularFace_) !=
            0 ||
        FT_New_Face(library_, fontPath(fontDir, FontWeight::Bold).c_str(), 0, &boldFace_) != 0) {
        throw std::runtime_error("cannot open the DejaVu fonts in " + fontDir);
    }
    regular_ = cairo_ft_font_face_create_for_ft_face(regularFace_, 0);
    bold_ = cairo_ft_font_face_create_for_ft_face(boldFace_, 0);
}

TextPainter::~TextPainter() {
    cairo_font_face_destroy(regular_);
    cairo_font_face_destroy(bold_);
    FT_Done_Face(regularFace_);
    FT_Done_Face(boldFace_);
    // The library must go last: closing it also frees the faces it owns, so they could not be
    // closed after it.
    FT_Done_FreeType(library_);
}

cairo_font_face_t* TextPainter::face(FontWeight weight) const {
    return weight == FontWeight::Bold ? bold_ : regular_;
}

// Returns the advance, not the inked width, so spaces at the ends count too.
double TextPainter::textWidth(cairo_t* cr, const std::string& text) const {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// With hinting and metric rounding off, text width scales in proportion to font size. The callers
// rely on this when they shrink text by a plain ratio.
static void setHinting(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

static void paintPath(cairo_t* cr, const TextStyle& style) {
    if (style.outlineWidth > 0) {
        cairo_set_source_rgba(cr, style.outline.r, style.outline.g, style.outline.b,
                              style.outline.a);
        // A stroke is centred on the path and the fill then covers its inner half, so the line is
        // twice the visible outline: a width of 3 strokes 6 and shows 3 outside the glyph.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Keeps the path for the fill below, which then consumes it, so the next line of text
        // starts with an empty path.
        cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgba(cr, style.fill.r, style.fill.g, style.fill.b, style.fill.a);
    cairo_fill(cr);
}

void TextPainter::drawCentred(cairo_t* cr, const std::string& text, double cx, double cy,
                              double maxWidth, TextStyle style) const {
    cairo_save(cr);
    setHinting(cr);
    cairo_set_font_face(cr, face(style.weight));
    cairo_set_font_size(cr, style.size);
    double width = textWidth(cr, text) + style.outlineWidth * 2;
    // Size and outline shrink by the same ratio: a width of 200 in a maximum of 150 turns size 20
    // into 15 and outline 2 into 1.5.
    if (width > maxWidth && width > 0) {
        style.size *= maxWidth / width;
        style.outlineWidth *= maxWidth / width;
        cairo_set_font_size(cr, style.size);
    }
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    double advance = textWidth(cr, text);
    // Centres the font's ascent and descent on cy, not the ink of this text, so strings of one
    // size share a baseline. Ascent 18 and descent 6 put it 6 below cy.
    cairo_move_to(cr, cx - advance / 2, cy + (font.ascent - font.descent) / 2);
    cairo_text_path(cr, text.c_str());
    paintPath(cr, style);
    cairo_restore(cr);
}

void TextPainter::drawLines(cairo_t* cr, const std::string& text, double x, double y, double width,
                            double height, TextStyle style) const {
    std::vector<std::string> lines;
    std::stringstream parts(text);
    // An empty piece between two '|' keeps its row, while a single '|' at the end adds none.
    for (std::string line; std::getline(parts, line, '|');) {
        lines.push_back(line);
    }
    cairo_save(cr);
    setHinting(cr);
    cairo_set_font_face(cr, face(style.weight));
    constexpr double SPACING = 1.12; // line pitch over the font size
    const double outlineShare = style.size > 0 ? style.outlineWidth / style.size : 0;
    // Caps the size by height first: two lines in a height of 56 allow 56 / 2.24 = 25.
    style.size = std::min(style.size, height / (SPACING * static_cast<double>(lines.size())));
    cairo_set_font_size(cr, style.size);
    // Lines are measured at the size already reduced by earlier ones. The size only falls, so
    // lines that fitted before still fit.
    for (const std::string& line : lines) {
        const double w = textWidth(cr, line) * (1 + 2 * outlineShare);
        if (w > width && w > 0) {
            style.size *= width / w;
            cairo_set_font_size(cr, style.size);
        }
    }
    style.outlineWidth = outlineShare * style.size;
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const double pitch = style.size * SPACING;
    const double top = y + (height - pitch * static_cast<double>(lines.size())) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double advance = textWidth(cr, lines[i]);
        const double middle = top + pitch * (static_cast<double>(i) + 0.5);
        cairo_move_to(cr, x + (width - advance) / 2, middle + (font.ascent - font.descent) / 2);
        cairo_text_path(cr, lines[i].c_str());
        paintPath(cr, style);
    }
    cairo_restore(cr);
}

// Fills lines greedily and collapses runs of whitespace into one space. A word wider than the box
// gets its own line and is not split; an empty paragraph yields an empty line.
std::vector<std::string> TextPainter::wrap(cairo_t* cr, const std::string& text,
                                           double width) const {
    std::vector<std::string> lines;
    std::stringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph, '|')) {
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && textWidth(cr, candidate) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

void TextPainter::drawParagraph(cairo_t* cr, const std::string& text, double x, double y,
                                double width, double height, TextStyle style) const {
    cairo_save(cr);
    setHinting(cr);
    cairo_set_font_face(cr, face(style.weight));
    std::vector<std::string> lines;
    cairo_font_extents_t font{};
    // Shrink until the wrapped lines fit the box.
    for (int attempt = 0; attempt < 30; ++attempt) {
        cairo_set_font_size(cr, style.size);
        lines = wrap(cr, text, width);
        cairo_font_extents(cr, &font);
        if (lines.size() * font.height <= height || style.size < 6) {
            break;
        }
        style.size *= 0.92;
        style.outlineWidth *= 0.92;
    }
    // Uses the metrics of the last size tried. If the lines are still too tall, the offset turns
    // negative and they overflow equally above and below.
    double top = y + (height - lines.size() * font.height) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        double advance = textWidth(cr, lines[i]);
        cairo_move_to(cr, x + (width - advance) / 2, top + i * font.height + font.ascent);
        cairo_text_path(cr, lines[i].c_str());
        paintPath(cr, style);
    }
    cairo_restore(cr);
}

} // namespace assetgen
