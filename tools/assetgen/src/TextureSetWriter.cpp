/*
 * Renders the pictures of one texture set at one scale and stores them on disk, as loose PNG files
 * or as packed atlas pages with an XML index. write() drives it: entries are unrolled into jobs,
 * the worker pool renders one sprite per job, and the sprites are then saved singly or handed to
 * the packer. Placements refer to sprites by index, so the sprite list must keep its order from
 * packing until the last page is written. The static helpers turn a set's name into atlas names
 * and into choices on trimming and output form.
 */
#include "TextureSetWriter.hpp"

#include "ArtBook.hpp"
#include "AtlasPacker.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetgen {

// "levels/3" has its seven-character prefix cut off and becomes "level3"; a set that matches no
// case keeps its own name.
std::string TextureSetWriter::firstAtlasName(const std::string& set) {
    if (set == "game") {
        return "main";
    }
    if (set.rfind("levels/", 0) == 0) {
        return "level" + set.substr(7);
    }
    // One name for every planet's: loading another planet replaces it in the store.
    if (isBackdrop(set)) {
        return "backdrop";
    }
    return set;
}

bool TextureSetWriter::isBackdrop(const std::string& set) {
    return set.rfind("levels_background/", 0) == 0;
}

// Pages after the first append their number to this stem, starting at 2: "game" gives "game_2" and
// "levels/3" gives "level3_2".
std::string TextureSetWriter::overflowAtlasStem(const std::string& set) {
    // Only the first game page may carry the game atlas's name.
    return (set == "game" ? std::string("game") : firstAtlasName(set)) + "_";
}

bool TextureSetWriter::writesSingleImages(const std::string& set) {
    return set == "splash";
}

namespace {

// Opaque bodies narrower than this many pixels hide too little to be worth recording.
constexpr int MIN_OPAQUE_SIDE = 48;

std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// One picture to render: an index into the entries and a frame number, or -1 for an entry that is
// no frame set. An entry with three frames yields jobs for frames 0, 1 and 2.
struct Job {
    std::size_t entry;
    int frame;
};

} // namespace

std::map<std::string, std::string> TextureSetWriter::write(const std::string& set,
                                                           const std::vector<TextureEntry>& entries,
                                                           int scale,
                                                           std::vector<Sprite> extra) const {
    std::filesystem::path dir = texturesRoot_ / set / (std::to_string(scale) + "x");
    std::filesystem::create_directories(dir);

    std::vector<Job> jobs;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].isFrameSet()) {
            for (int f = 0; f < entries[i].frames; ++f) {
                jobs.push_back({i, f});
            }
        } else {
            jobs.push_back({i, -1});
        }
    }
    // Sized beforehand so that each worker fills its own slot: no lock is needed, and the order
    // follows the jobs whichever finishes first.
    std::vector<Sprite> sprites(jobs.size());
    pool_.run(jobs.size(), [&](std::size_t i, const TextPainter& text) {
        const TextureEntry& entry = entries[jobs[i].entry];
        int frame = jobs[i].frame;
        sprites[i].name = frame < 0 ? entry.name : entry.frameName(frame);
        sprites[i].picture = ArtBook::render(entry, std::max(frame, 0), scale, text);
        // A planet's scenery is drawn together; its mostly empty skies are left out. The
        // award screen's hats are mostly room that places them on each pet's head.
        sprites[i].trim = frame >= 0 || isBackdrop(set) || entry.style == "awardhat";
        sprites[i].trimKeepsBorder = isBackdrop(set);
        sprites[i].group = entry.packGroup;
    });
    for (Sprite& sprite : extra) {
        sprites.push_back(std::move(sprite));
    }

    // Loose files are saved whole, so the trim flags play no part here. Names must differ within
    // the set, since two equal ones would go to the same file.
    if (writesSingleImages(set)) {
        pool_.run(sprites.size(), [&](std::size_t i, const TextPainter&) {
            sprites[i].picture.writePng((dir / (sprites[i].name + ".png")).string());
        });
        return {};
    }

    AtlasPacker packer(maxPageSize(scale), 2, !isBackdrop(set));
    std::vector<Page> pages = packer.pack(sprites);
    std::vector<std::string> atlasNames;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        atlasNames.push_back(p == 0 ? firstAtlasName(set)
                                    : overflowAtlasStem(set) + std::to_string(p + 1));
    }
    // Keyed by sprite name: if a name occurs on two pages, the later page wins.
    std::map<std::string, std::string> atlasOf;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const Placement& placement : pages[p].placements) {
            atlasOf[sprites[placement.sprite].name] = atlasNames[p];
        }
    }
    pool_.run(pages.size(), [&](std::size_t p, const TextPainter&) {
        const Page& page = pages[p];
        Raster canvas(page.width, page.height);
        std::vector<const Placement*> byName;
        for (const Placement& placement : page.placements) {
            const Sprite& sprite = sprites[placement.sprite];
            const PixelRect& s = placement.source;
            canvas.copyFrom(sprite.picture, s, placement.x, placement.y);
            // A side counts as the picture's own end when the source rectangle reaches it: in a
            // picture 100 wide, a source from x 0 to 80 passes true for the left side and false
            // for the right.
            if (sprite.trimKeepsBorder) {
                // Where the picture itself ends, filtering reads on as on a texture of its own.
                canvas.extrudeEdges({placement.x, placement.y, s.width, s.height}, s.x == 0,
                                    s.y == 0, s.x + s.width == sprite.picture.width(),
                                    s.y + s.height == sprite.picture.height());
            }
            byName.push_back(&placement);
        }
        canvas.writePng((dir / (atlasNames[p] + ".png")).string());

        std::sort(byName.begin(), byName.end(), [&](const Placement* a, const Placement* b) {
            return sprites[a->sprite].name < sprites[b->sprite].name;
        });
        std::ostringstream xml;
        xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        xml << "<TextureAtlas imagePath=\"" << atlasNames[p] << ".png\">\n";
        // Opacity is measured on the finished canvas, so this loop must come after the copying:
        // the ring read around one sprite can touch what lies next to it.
        for (const Placement* placement : byName) {
            const Sprite& sprite = sprites[placement->sprite];
            const PixelRect& s = placement->source;
            xml << "  <SubTexture name=\"" << xmlEscape(sprite.name) << "\" x=\"" << placement->x
                << "\" y=\"" << placement->y << "\" width=\"" << s.width << "\" height=\""
                << s.height << "\"";
            bool trimmed = s.x != 0 || s.y != 0 || s.width != sprite.picture.width() ||
                           s.height != sprite.picture.height();
            if (trimmed) {
                // A source at (10, 5) in a 100 by 80 picture gives frameX -10, frameY -5 and a
                // frame of 100 by 80: the negative offset puts the cut piece back in its place
                // within the whole picture.
                xml << " frameX=\"" << -s.x << "\" frameY=\"" << -s.y << "\" frameWidth=\""
                    << sprite.picture.width() << "\" frameHeight=\"" << sprite.picture.height()
                    << "\"";
            }
            // Opaque with the ring around it that filtering reads: drawn without blending.
            if (canvas.isOpaque({placement->x - 1, placement->y - 1, s.width + 2, s.height + 2})) {
                xml << " opaque=\"true\"";
            } else if (s.width >= MIN_OPAQUE_SIDE && s.height >= MIN_OPAQUE_SIDE) {
                // Its opaque body, where it hides what lies below: left undrawn there.
                const PixelRect part =
                    canvas.largestOpaqueInside({placement->x, placement->y, s.width, s.height});
                if (part.width >= MIN_OPAQUE_SIDE && part.height >= MIN_OPAQUE_SIDE) {
                    // The rectangle found is in page coordinates; taking off the placement makes
                    // it relative to the sprite's corner, so a body at page x 110 in a sprite
                    // placed at 100 is written as opaqueX 10.
                    xml << " opaqueX=\"" << part.x - placement->x << "\" opaqueY=\""
                        << part.y - placement->y << "\" opaqueWidth=\"" << part.width
                        << "\" opaqueHeight=\"" << part.height << "\"";
                }
            }
            xml << "/>\n";
        }
        xml << "</TextureAtlas>\n";
        std::ofstream out(dir / (atlasNames[p] + ".xml"), std::ios::binary);
        out << xml.str();
        if (!out) {
            throw std::runtime_error("cannot write the atlas " + atlasNames[p]);
        }
    });
    return atlasOf;
}

} // namespace assetgen
