#pragma once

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

// Rasterises the DejaVu faces into BMFont files (XML form) with one PNG page each.
class FontBaker {
public:
    explicit FontBaker(std::string fontDir) : fontDir_(std::move(fontDir)) {}

    static std::vector<FontFaceStyle> faces();
    static std::vector<unsigned> characters();
    void write(const std::filesystem::path& dir) const;

private:
    struct Glyph {
        unsigned code;
        int xoffset, yoffset, xadvance;
    };
    std::vector<std::array<int, 3>> kernings(const FontFaceStyle& style,
                                             const std::vector<Glyph>& glyphs) const;
    void writeFace(const FontFaceStyle& style, const std::filesystem::path& dir) const;
    std::string fontDir_;
};

} // namespace assetgen
