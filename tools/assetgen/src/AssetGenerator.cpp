/*
 * Builds the whole asset tree in one pass: it loads the name table, empties the output, bakes the
 * fonts, writes the textures of each set at scales 1 and 2, then the fonts, sounds and timelines.
 * Textures come before the font files because the font files name the atlas that holds the glyph
 * pages, and that is known only once the textures are written. A check that fails on the way
 * throws and leaves the tree incomplete.
 */
#include "AssetGenerator.hpp"

#include "FontBaker.hpp"
#include "NameTable.hpp"
#include "PetArtFacts.hpp"
#include "SoundBank.hpp"
#include "TextureSetWriter.hpp"
#include "TimelineWriter.hpp"
#include "WorkerPool.hpp"

#include <filesystem>
#include <set>
#include <stdexcept>

namespace assetgen {

namespace {

// Copies each page instead of moving it, since the baked fonts are needed again for the second
// scale and for the font files.
std::vector<Sprite> glyphSprites(const std::vector<BakedFont>& fonts, int group) {
    std::vector<Sprite> sprites;
    for (const BakedFont& font : fonts) {
        Sprite sprite;
        sprite.name = font.regionName();
        sprite.picture = Raster(font.page.width(), font.page.height());
        sprite.picture.copyFrom(font.page, {0, 0, font.page.width(), font.page.height()}, 0, 0);
        sprite.group = group;
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

} // namespace

void AssetGenerator::run() const {
    namespace fs = std::filesystem;
    // Loaded before the old tree is deleted, so an exception here leaves the earlier assets in
    // place.
    NameTable table = NameTable::load(options_.tablePath);
    fs::path assets = fs::path(options_.outputRoot) / "assets";
    // Start clean so that nothing of an older generator lingers.
    fs::remove_all(assets);
    fs::create_directories(assets);

    WorkerPool pool(options_.fontDir, options_.threads);
    TextureSetWriter textures(pool, assets / "textures");
    const std::vector<BakedFont> fonts = FontBaker(options_.fontDir).bake();
    const int glyphGroup =
        table.packGroupNumber(FontBaker::glyphSet(), FontBaker::glyphPackGroup());
    if (glyphGroup < 0) {
        throw std::runtime_error("the table has no pack group for the glyph pages");
    }
    // Collects the atlas names over both scales; equal names collapse, so a single entry at the
    // end means that all glyph pages agree. With no fonts, or no glyph set in the table, it stays
    // empty and the check below throws as well.
    std::set<std::string> glyphAtlases;
    for (const std::string& set : table.sets()) {
        for (int scale : {1, 2}) {
            const bool withGlyphs = set == FontBaker::glyphSet();
            const auto atlasOf = textures.write(set, table.entriesOfSet(set), scale,
                                                withGlyphs ? glyphSprites(fonts, glyphGroup)
                                                           : std::vector<Sprite>{});
            for (std::size_t f = 0; withGlyphs && f < fonts.size(); ++f) {
                glyphAtlases.insert(atlasOf.at(fonts[f].regionName()));
            }
        }
    }
    // The fonts name one atlas, whichever scale is loaded.
    if (glyphAtlases.size() != 1) {
        throw std::runtime_error("the glyph pages are not on one atlas at both scales");
    }
    FontBaker::write(assets / "fonts", fonts, *glyphAtlases.begin());
    SoundBank(pool).write(assets / "audio");
    TimelineWriter().write(assets / "timelines");
    // Beside the tree, not in it: the game never reads it; the layout test checks hats by it.
    PetArtFacts::write(table, TextPainter(options_.fontDir),
                       fs::path(options_.outputRoot) / "pet_art.json");
}

} // namespace assetgen
