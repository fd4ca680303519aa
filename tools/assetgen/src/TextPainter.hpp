#pragma once

#include <cairo.h>

#include <string>
#include <vector>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace assetgen {

struct Colour {
    double r = 1, g = 1, b = 1, a = 1;
    static Colour hex(unsigned rgb, double alpha = 1.0);
    Colour shaded(double factor) const; // < 1 darker, > 1 lighter
};

enum class FontWeight { Regular, Bold };

struct TextStyle {
    double size = 20;
    FontWeight weight = FontWeight::Bold;
    Colour fill;
    Colour outline = Colour::hex(0x202020);
    double outlineWidth = 0; // units; 0 for none
};

// Lays text out with the DejaVu faces through FreeType, so the pictures do not depend on
// the machine's font configuration. One instance per thread: faces are not shared.
class TextPainter {
public:
    explicit TextPainter(const std::string& fontDir);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    cairo_font_face_t* face(FontWeight weight) const;

    // Draws one line centred on (cx, cy), shrunk to fit maxWidth when it is wider.
    void drawCentred(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth,
                     TextStyle style) const;
    // Draws the lines split at '|' at one size, the largest at which all of them fit the
    // box (never above `style.size`), each centred, the block centred in the box.
    void drawLines(cairo_t* cr, const std::string& text, double x, double y, double width,
                   double height, TextStyle style) const;
    // Draws a paragraph wrapped inside the box, lines centred; '|' forces a break.
    void drawParagraph(cairo_t* cr, const std::string& text, double x, double y, double width,
                       double height, TextStyle style) const;

    static std::string fontPath(const std::string& fontDir, FontWeight weight);

private:
    double textWidth(cairo_t* cr, const std::string& text) const;
    std::vector<std::string> wrap(cairo_t* cr, const std::string& text, double width) const;

    FT_Library library_ = nullptr;
    FT_Face regularFace_ = nullptr;
    FT_Face boldFace_ = nullptr;
    cairo_font_face_t* regular_ = nullptr;
    cairo_font_face_t* bold_ = nullptr;
};

} // namespace assetgen
