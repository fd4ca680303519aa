#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FontGlyphDescription {
    int id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
    int page = 0;
};

// Where a page's pixels come from: a picture file of its own, or a region of an atlas page
// (the glyph rectangles are then measured from the region's corner).
struct FontPageDescription {
    std::string file;
    std::string atlas;
    std::string region;

    bool inAtlas() const { return !atlas.empty(); }
    friend bool operator==(const FontPageDescription&, const FontPageDescription&) = default;
};

struct FontKerningDescription {
    int first = 0;
    int second = 0;
    int amount = 0;
};

// A BMFont file, text or XML form.
struct FontDescription {
    std::string face;
    int size = 0;
    int lineHeight = 0;
    int base = 0;
    std::vector<FontPageDescription> pages; // by page id
    std::vector<FontGlyphDescription> glyphs;
    std::vector<FontKerningDescription> kernings;

    // Detects the form from the first significant character.
    static std::optional<FontDescription> parse(std::string_view text, std::string& error);

    // Empty when every glyph lies inside its page; the sizes are by page id.
    std::string findGlyphOutside(const std::vector<std::pair<int, int>>& pageSizes) const;
};

} // namespace platform
