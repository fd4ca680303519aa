/*
 * Turns each face into a picture of its glyphs and a BMFont description of where they lie. Baking
 * draws every character the face has as its own sprite, packs the sprites on one page, and records
 * positions, advances and kerning as XML. The atlas name enters only when the description is
 * written, so baking can run before the atlas that will carry the page is named.
 */
#include "FontBaker.hpp"

#include "AtlasPacker.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetgen {

std::vector<FontFaceStyle> FontBaker::faces() {
    return {
        {"Darorizu Effects", "DarorizuEffects", FontWeight::Bold, 48, 3.0},
        {"Darorizu Basic", "DarorizuBasic", FontWeight::Regular, 40, 0.0},
    };
}

// Printable ASCII, then Latin-1 from the no-break space on, then some typographic marks, the euro
// and the trade mark sign. The control codes 127 to 159 are left out. No code repeats, so each
// yields at most one char element.
std::vector<unsigned> FontBaker::characters() {
    std::vector<unsigned> codes;
    for (unsigned c = 32; c < 127; ++c) {
        codes.push_back(c);
    }
    for (unsigned c = 160; c < 256; ++c) {
        codes.push_back(c);
    }
    for (unsigned c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u,
                       0x20ACu, 0x2122u}) {
        codes.push_back(c);
    }
    return codes;
}

std::vector<BakedFont> FontBaker::bake() const {
    std::vector<BakedFont> fonts;
    for (const FontFaceStyle& style : faces()) {
        fonts.push_back(bakeFace(style));
    }
    return fonts;
}

void FontBaker::write(const std::filesystem::path& dir, const std::vector<BakedFont>& fonts,
                      const std::string& atlas) {
    std::filesystem::create_directories(dir);
    for (const BakedFont& font : fonts) {
        std::ofstream out(dir / (font.style.fileStem + ".fnt"), std::ios::binary);
        out << font.description(atlas);
        // A failed open also leaves the stream false, so this one test covers it too.
        if (!out) {
            throw std::runtime_error("cannot write the font " + font.style.faceName);
        }
    }
}

// Names go into the XML unescaped, so they must hold no quotes, ampersands or angle brackets. The
// page element names an atlas and a region in it, and glyph positions are relative to that region.
std::string BakedFont::description(const std::string& atlas) const {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
    xml << "  <info face=\"" << style.faceName << "\" size=\"" << style.size << "\" bold=\""
        << (style.weight == FontWeight::Bold ? 1 : 0)
        << "\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"1\" aa=\"1\" "
           "padding=\"0,0,0,0\" spacing=\"1,1\" outline=\""
        << static_cast<int>(std::ceil(style.outline)) << "\"/>\n";
    xml << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << base << "\" scaleW=\""
        << page.width() << "\" scaleH=\"" << page.height() << "\" pages=\"1\" packed=\"0\"/>\n";
    xml << "  <pages>\n    <page id=\"0\" atlas=\"" << atlas << "\" region=\"" << regionName()
        << "\"/>\n  </pages>\n";
    xml << glyphsXml << "</font>\n";
    return xml.str();
}

namespace {

// Encodes up to three bytes, enough for codes below 0x10000: 0xE9 becomes C3 A9 and 0x20AC becomes
// E2 82 AC.
std::string utf8(unsigned code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

} // namespace

// Tries every ordered pair of the baked glyphs, since kerning for AV differs from VA. Any FreeType
// failure gives an empty list rather than an error, so the font is still written, just without
// kerning.
std::vector<std::array<int, 3>> FontBaker::kernings(const FontFaceStyle& style,
                                                    const std::vector<Glyph>& glyphs) const {
    // The face's own kerning table, read at the baked size, whole pixels only.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::vector<std::array<int, 3>> pairs;
    if (FT_Init_FreeType(&library) != 0) {
        return pairs;
    }
    // The order matters: the kerning test reads the face, so it may run only once the face has
    // opened.
    if (FT_New_Face(library, TextPainter::fontPath(fontDir_, style.weight).c_str(), 0, &face) ==
            0 &&
        FT_HAS_KERNING(face) && FT_Set_Pixel_Sizes(face, 0, style.size) == 0) {
        std::vector<FT_UInt> indices;
        for (const Glyph& g : glyphs) {
            indices.push_back(FT_Get_Char_Index(face, g.code));
        }
        for (std::size_t a = 0; a < glyphs.size(); ++a) {
            for (std::size_t b = 0; b < glyphs.size(); ++b) {
                FT_Vector delta{0, 0};
                if (FT_Get_Kerning(face, indices[a], indices[b], FT_KERNING_UNFITTED, &delta) ==
                    0) {
                    // Unfitted kerning comes in 64ths of a pixel: -96 is -1.5 and rounds to -2,
                    // while anything under half a pixel becomes 0 and is dropped.
                    const int amount = static_cast<int>(std::lround(delta.x / 64.0));
                    if (amount != 0) {
                        pairs.push_back({static_cast<int>(glyphs[a].code),
                                         static_cast<int>(glyphs[b].code), amount});
                    }
                }
            }
        }
    }
    if (face != nullptr) {
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return pairs;
}

BakedFont FontBaker::bakeFace(const FontFaceStyle& style) const {
    TextPainter text(fontDir_);
    // Room for the outline on each side plus one pixel for soft edges: an outline of 3 gives 4,
    // none gives 1.
    const int pad = static_cast<int>(std::ceil(style.outline)) + 1;

    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, style.size, style.size);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting, shapes and metrics keep their true fractional size; the rounding to whole
    // pixels is done here instead.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_scaled_font_t* font =
        cairo_scaled_font_create(text.face(style.weight), &size, &identity, options);
    cairo_font_extents_t fontExtents;
    cairo_scaled_font_extents(font, &fontExtents);
    const int base = static_cast<int>(std::lround(fontExtents.ascent));
    const int lineHeight = static_cast<int>(std::lround(fontExtents.height));

    std::vector<Sprite> sprites;
    std::vector<Glyph> glyphs;
    for (unsigned code : characters()) {
        std::string character = utf8(code);
        cairo_glyph_t* glyphList = nullptr;
        int glyphCount = 0;
        // Glyph index 0 is the face's missing-glyph box, so such a character is skipped instead of
        // baked as a box.
        if (cairo_scaled_font_text_to_glyphs(font, 0, 0, character.c_str(), -1, &glyphList,
                                             &glyphCount, nullptr, nullptr,
                                             nullptr) != CAIRO_STATUS_SUCCESS ||
            glyphCount != 1 || glyphList[0].index == 0) {
            cairo_glyph_free(glyphList);
            continue; // the face lacks it
        }
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(font, glyphList, 1, &extents);
        // Rounds outwards so no ink is cut off. With pad 4, a bearing of 1.3 and a width of 20.5
        // give left 1, right 22 and a picture 29 wide.
        int left = static_cast<int>(std::floor(extents.x_bearing));
        int top = static_cast<int>(std::floor(extents.y_bearing));
        int right = static_cast<int>(std::ceil(extents.x_bearing + extents.width));
        int bottom = static_cast<int>(std::ceil(extents.y_bearing + extents.height));
        int width = std::max(1, right - left + 2 * pad);
        int height = std::max(1, bottom - top + 2 * pad);
        // A character without ink, such as the space, still gets a one-pixel blank picture, so it
        // has a place on the page and keeps its advance.
        if (extents.width <= 0) {
            width = height = 1;
        }
        Raster raster(width, height);
        if (extents.width > 0) {
            cairo_t* cr = cairo_create(raster.surface());
            cairo_set_scaled_font(cr, font);
            cairo_glyph_t glyph = glyphList[0];
            // Moves the origin so that the ink box starts pad pixels in; for left 1 and pad 4 the
            // origin is at 3 and the ink begins at 4.3.
            glyph.x = pad - left;
            glyph.y = pad - top;
            cairo_glyph_path(cr, &glyph, 1);
            if (style.outline > 0) {
                cairo_set_source_rgba(cr, 0.08, 0.08, 0.1, 1);
                // A stroke straddles the path, so it is twice the outline wide; the white fill
                // that follows covers the inner half.
                cairo_set_line_width(cr, style.outline * 2);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke_preserve(cr);
            }
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            cairo_fill(cr);
            cairo_destroy(cr);
        }
        Glyph g{code, 0, 0, static_cast<int>(std::lround(extents.x_advance))};
        if (extents.width > 0) {
            g.xoffset = left - pad;
            // Offsets run from the top of the line to the picture's corner, padding included. With
            // base 45, top -35 and pad 4 this is 6.
            g.yoffset = base + top - pad;
        }
        cairo_glyph_free(glyphList);
        // Sprites and glyphs grow together, so one index serves both; the page layout below relies
        // on this.
        sprites.push_back({std::to_string(code), std::move(raster), false, false, {}});
        glyphs.push_back(g);
    }
    cairo_scaled_font_destroy(font);
    cairo_font_options_destroy(options);

    std::vector<Page> pages = AtlasPacker(1024, 1).pack(sprites);
    // The description declares a single page, so glyphs spread over more could not be addressed.
    if (pages.size() != 1) {
        throw std::runtime_error("font " + style.faceName + " does not fit one page");
    }
    const Page& page = pages[0];
    Raster canvas(page.width, page.height);
    // Placements are looked up by sprite index, whatever order the packer lists them in. The
    // pointers refer into the page, which must outlive the loop that writes the chars.
    std::vector<const Placement*> byGlyph(sprites.size(), nullptr);
    for (const Placement& placement : page.placements) {
        canvas.copyFrom(sprites[placement.sprite].picture, placement.source, placement.x,
                        placement.y);
        byGlyph[placement.sprite] = &placement;
    }
    BakedFont baked{style, std::move(canvas), lineHeight, base, {}};
    std::ostringstream xml;
    xml << "  <chars count=\"" << glyphs.size() << "\">\n";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Placement& p = *byGlyph[i];
        xml << "    <char id=\"" << glyphs[i].code << "\" x=\"" << p.x << "\" y=\"" << p.y
            << "\" width=\"" << p.source.width << "\" height=\"" << p.source.height
            << "\" xoffset=\"" << glyphs[i].xoffset << "\" yoffset=\"" << glyphs[i].yoffset
            << "\" xadvance=\"" << glyphs[i].xadvance << "\" page=\"0\" chnl=\"15\"/>\n";
    }
    xml << "  </chars>\n";
    // Passing the baked glyphs keeps out pairs that name a character the face lacks.
    const std::vector<std::array<int, 3>> pairs = kernings(style, glyphs);
    xml << "  <kernings count=\"" << pairs.size() << "\">\n";
    for (const auto& [first, second, amount] : pairs) {
        xml << "    <kerning first=\"" << first << "\" second=\"" << second << "\" amount=\""
            << amount << "\"/>\n";
    }
    xml << "  </kernings>\n";
    baked.glyphsXml = xml.str();
    return baked;
}

} // namespace assetgen
