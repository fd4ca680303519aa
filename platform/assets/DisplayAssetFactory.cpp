/*
 * Builds display atlases and fonts from parsed descriptions and the textures of their pages. The
 * descriptions count in page pixels, so lengths are divided by the page texture's scale on the way
 * to the display objects. Atlas regions are added to one shared page, while font glyphs are cut
 * from the page they name.
 */
#include "platform/assets/DisplayAssetFactory.hpp"

#include "platform/display/BitmapFont.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <cmath>
#include <map>

namespace platform {

std::shared_ptr<TextureAtlas> DisplayAssetFactory::makeAtlas(std::shared_ptr<Texture> page,
                                                             const AtlasDescription& description) {
    // At scale 2, a region 64 pixels wide becomes 32 units wide.
    const double scale = page->scale();
    auto atlas = std::make_shared<TextureAtlas>(page);
    for (const SubTextureDescription& sub : description.subTextures) {
        const Rectangle region{sub.x / scale, sub.y / scale, sub.width / scale, sub.height / scale};
        std::optional<Rectangle> frame;
        if (sub.trimmed) {
            frame = Rectangle{sub.frameX / scale, sub.frameY / scale, sub.frameWidth / scale,
                              sub.frameHeight / scale};
        }
        std::optional<Rectangle> opaquePart;
        // Zero size means that no opaque part was given, so the atlas then receives an empty
        // optional.
        if (sub.opaqueWidth > 0 && sub.opaqueHeight > 0) {
            opaquePart = Rectangle{sub.opaqueX / scale, sub.opaqueY / scale,
                                   sub.opaqueWidth / scale, sub.opaqueHeight / scale};
        }
        atlas->addRegion(sub.name, region, frame, sub.opaque, opaquePart);
    }
    return atlas;
}

std::shared_ptr<BitmapFont>
DisplayAssetFactory::makeFont(const std::vector<std::shared_ptr<Texture>>& pages,
                              const FontDescription& description) {
    // Glyphs pick their page by index, so the textures must match the description's pages in
    // number and order. Callers must be ready for a null font.
    if (pages.empty() || pages.size() != description.pages.size()) {
        return nullptr;
    }
    // The font's own measures and the kerning use the scale of the first page; glyphs below use
    // that of their own page.
    const double scale = pages.front()->scale();
    auto font = std::make_shared<BitmapFont>(
        pages.front(), description.face, std::abs(description.size) / scale,
        description.lineHeight / scale, description.base / scale);
    // Kerning lives with the second glyph of a pair, keyed by the first.
    std::map<int, std::map<int, double>> kerningBySecond;
    for (const FontKerningDescription& kerning : description.kernings) {
        // With scale 2, first 65, second 86 and amount -2, entry [86][65] becomes -1. A pair
        // listed twice keeps the later amount.
        kerningBySecond[kerning.second][kerning.first] = kerning.amount / scale;
    }
    for (const FontGlyphDescription& raw : description.glyphs) {
        // The index is not checked here: FontDescription::parse() refuses glyphs that name a
        // missing page, and the test above makes both lists equally long.
        const std::shared_ptr<Texture>& page = pages[static_cast<std::size_t>(raw.page)];
        const double pageScale = page->scale();
        BitmapChar glyph;
        glyph.id = raw.id;
        glyph.xOffset = raw.xOffset / pageScale;
        glyph.yOffset = raw.yOffset / pageScale;
        glyph.xAdvance = raw.xAdvance / pageScale;
        // A glyph without area, such as a space, gets no texture but still keeps its advance.
        if (raw.width > 0 && raw.height > 0) {
            glyph.texture =
                Texture::fromTexture(page, {raw.x / pageScale, raw.y / pageScale,
                                            raw.width / pageScale, raw.height / pageScale});
        }
        if (const auto found = kerningBySecond.find(raw.id); found != kerningBySecond.end()) {
            glyph.kerning = found->second;
        }
        font->addChar(std::move(glyph));
    }
    return font;
}

std::vector<std::string> DisplayAssetFactory::regionNames(const TextureAtlas& atlas,
                                                          std::string_view prefix) {
    return atlas.getNames(std::string(prefix));
}

std::shared_ptr<Texture> DisplayAssetFactory::region(const TextureAtlas& atlas,
                                                     std::string_view name) {
    return atlas.getTexture(std::string(name));
}

} // namespace platform
