#pragma once

#include "Raster.hpp"
#include "TextPainter.hpp"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct FontFaceStyle {
    std::string faceName; // registered name, e.g. "Darorizu Effects"
    std::string fileStem; // DarorizuEffects -> DarorizuEffects.fnt + DarorizuEffects.png
    FontWeight weight;
    int size;       // pixels per em
    double outline; // dark outline width in pixels; 0 for plain glyphs
};

// A face's glyphs packed on one picture, and its BMFont description without the page.
struct BakedFont {
    FontFaceStyle style;
    Raster page;
    int lineHeight = 0;
    int base = 0;
    std::string glyphsXml; // the chars and kernings elements

    // The name of the glyph page's region in the atlas that carries it.
    std::string regionName() const { return style.fileStem + "Glyphs"; }
    // BMFont XML whose page is that region of `atlas`.
    std::string description(const std::string& atlas) const;
};

// Rasterises the DejaVu faces into BMFont files (XML form). Each face's glyph page is drawn
// with the interface's pictures: a region of an atlas page of the `ui` set, at the face's
// own size at both scales, so text and the pictures around it share a texture.
class FontBaker {
public:
    explicit FontBaker(std::string fontDir) : fontDir_(std::move(fontDir)) {}

    static std::vector<FontFaceStyle> faces();
    static std::vector<unsigned> characters();
    // The texture set and pack group the glyph pages join.
    static std::string glyphSet() { return "ui"; }
    static std::string glyphPackGroup() { return "hud"; }

    std::vector<BakedFont> bake() const;
    // Writes each face's .fnt, its page being its region of `atlas`.
    static void write(const std::filesystem::path& dir, const std::vector<BakedFont>& fonts,
                      const std::string& atlas);

private:
    struct Glyph {
        unsigned code;
        int xoffset, yoffset, xadvance;
    };
    std::vector<std::array<int, 3>> kernings(const FontFaceStyle& style,
                                             const std::vector<Glyph>& glyphs) const;
    BakedFont bakeFace(const FontFaceStyle& style) const;
    std::string fontDir_;
};

} // namespace assetgen
