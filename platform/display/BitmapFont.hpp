#pragma once

#include "platform/display/Texture.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// One glyph of a bitmap font; offsets and advance in points of the font texture.
struct BitmapChar {
    int id = 0;
    std::shared_ptr<Texture> texture; // null for glyphs without pixels (the space)
    double xOffset = 0.0;
    double yOffset = 0.0;
    double xAdvance = 0.0;
    std::map<int, double> kerning; // amount added before this glyph, by previous glyph id
};

// A glyph placed by a layout, in the text field's units.
struct PlacedGlyph {
    const BitmapChar* glyph = nullptr;
    double x = 0.0;
    double y = 0.0;
    double scale = 1.0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    // Where the text lies within the box (its width and height are the text's size).
    Rectangle textBounds;
};

// A BMFont over one texture page, read from the text or the XML form of the format.
class BitmapFont {
public:
    BitmapFont(std::shared_ptr<Texture> texture, std::string name, double size, double lineHeight,
               double baseline);
    // Null for a description that names no glyphs.
    static std::shared_ptr<BitmapFont> fromDescription(std::shared_ptr<Texture> texture,
                                                       std::string_view description);

    const std::string& name() const { return name_; }
    // The size the glyphs were drawn at, in points.
    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    double baseline() const { return baseline_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    void addChar(BitmapChar glyph);
    const BitmapChar* getChar(int id) const;

    // Lays `text` out in a box; `fontSize` <= 0 means the font's own size. Lines break
    // at "\n" and, when `wrap` is set, before a word that would cross the box width.
    TextLayout layout(std::string_view text, double fontSize, double boxWidth, double boxHeight,
                      HAlign hAlign, VAlign vAlign, bool wrap) const;

private:
    std::shared_ptr<Texture> texture_;
    std::string name_;
    double size_;
    double lineHeight_;
    double baseline_;
    std::unordered_map<int, BitmapChar> chars_;
};

} // namespace platform
