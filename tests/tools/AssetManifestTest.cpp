// Checks the generated asset tree against the name table the generator draws from: every
// name at both scales, frame sets with their frame counts, atlas regions inside their pages,
// plus the fonts, sounds and timelines the game looks up.
#include "platform/assets/DecodedImage.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = fs::path(FLUXPAWS_ASSET_ROOT) / "assets";
const fs::path TABLE = fs::path(FLUXPAWS_SOURCE_DIR) / "tools/assetgen/texture_names.txt";

// One picture or frame set of the table. With frames at 0 the picture is stored under its plain
// name; with 3 it is stored as name/0000 to name/0002. Width and height are in the game's units,
// not pixels; ScaleTwoIsTwiceScaleOne ties the two together.
struct TableEntry {
    std::string set;
    std::string name;
    int frames = 0;
    double width = 0;
    double height = 0;
};

// Keeps the lines that read as two words and three numbers. A line of another form, such as a pack
// line whose third word is no number, fails the extraction and is passed over without a message. A
// table that cannot be opened gives an empty list, which TableCoversTheVocabulary catches.
std::vector<TableEntry> loadTable() {
    std::vector<TableEntry> entries;
    std::ifstream in(TABLE);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        TableEntry e;
        if (fields >> e.set >> e.name >> e.frames >> e.width >> e.height) {
            entries.push_back(e);
        }
    }
    return entries;
}

// Pads to four digits, so frame 7 of "cat" is "cat/0007". A longer number is kept whole.
std::string frameName(const std::string& prefix, int frame) {
    std::string digits = std::to_string(frame);
    while (digits.size() < 4) {
        digits = "0" + digits;
    }
    return prefix + "/" + digits;
}

// A named rectangle on a page, in page pixels. The atlas is the stem of its XML file, or empty for
// a PNG that stands alone. The opaque part is counted from the region's corner, so its place on
// the page is x + opaqueX, y + opaqueY.
struct Region {
    int x, y, width, height;
    int frameWidth, frameHeight; // the untrimmed size
    std::string atlas;
    bool opaque = false; // may be drawn without blending
    // A part with no transparent pixel, from the region's corner; zero width when none.
    int opaqueX = 0, opaqueY = 0, opaqueWidth = 0, opaqueHeight = 0;
};

struct PngSize {
    int width = 0;
    int height = 0;
};

// Reads only the first 24 bytes, as a PNG keeps its width at byte 16 and its height at byte 20,
// straight after the signature and the start of the header chunk. A missing, shorter or other file
// gives 0 by 0, which readDir takes as the sign of a bad page.
PngSize readPngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') {
        return {};
    }
    // Big-endian, as PNG stores it: 0, 0, 4, 0 gives 1024. The top byte is made unsigned first,
    // since shifting it by 24 as an int could run into the sign bit.
    auto be32 = [&](int at) {
        return static_cast<int>((std::uint32_t(header[at]) << 24) | (header[at + 1] << 16) |
                                (header[at + 2] << 8) | header[at + 3]);
    };
    return {be32(16), be32(20)};
}

// Everything one texture directory offers by name.
struct TextureDir {
    std::map<std::string, Region> regions;
    std::vector<std::string> atlasNames;
    // Kept as text because directories are read in the suite's set-up; DirectoriesAreWellFormed
    // turns them into failures later.
    std::vector<std::string> problems;
};

// Reads one directory in two passes. The atlases go first, because only they tell which PNGs are
// pages; the second pass takes the other PNGs as pictures of their own. A problem is noted and the
// reading goes on, so one run can report several.
TextureDir readDir(const fs::path& dir) {
    TextureDir result;
    if (!fs::is_directory(dir)) {
        result.problems.push_back("missing directory " + dir.string());
        return result;
    }
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(dir)) {
        files.push_back(item.path());
    }
    // A directory iterator promises no order. Sorting gives atlasNames a fixed one, which the
    // comparison between planets needs.
    std::sort(files.begin(), files.end());
    std::set<std::string> pagesOfAtlases;
    for (const fs::path& file : files) {
        if (file.extension() != ".xml") {
            continue;
        }
        pugi::xml_document doc;
        if (!doc.load_file(file.c_str())) {
            result.problems.push_back("unreadable atlas " + file.string());
            continue;
        }
        pugi::xml_node atlas = doc.child("TextureAtlas");
        std::string imagePath = atlas.attribute("imagePath").as_string();
        PngSize page = readPngSize(dir / imagePath);
        if (page.width == 0) {
            result.problems.push_back("atlas page missing or not a PNG: " + imagePath);
            continue;
        }
        pagesOfAtlases.insert(imagePath);
        result.atlasNames.push_back(file.stem().string());
        for (pugi::xml_node sub : atlas.children("SubTexture")) {
            // A missing x or y becomes -1 and so fails the bounds check below instead of passing
            // as 0. Without a frame size the region counts as untrimmed and takes its own width
            // and height.
            Region r{sub.attribute("x").as_int(-1),
                     sub.attribute("y").as_int(-1),
                     sub.attribute("width").as_int(),
                     sub.attribute("height").as_int(),
                     sub.attribute("frameWidth").as_int(sub.attribute("width").as_int()),
                     sub.attribute("frameHeight").as_int(sub.attribute("height").as_int()),
                     file.stem().string(),
                     sub.attribute("opaque").as_bool(),
                     sub.attribute("opaqueX").as_int(),
                     sub.attribute("opaqueY").as_int(),
                     sub.attribute("opaqueWidth").as_int(),
                     sub.attribute("opaqueHeight").as_int()};
            std::string name = sub.attribute("name").as_string();
            if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > page.width ||
                r.y + r.height > page.height) {
                result.problems.push_back("region " + name + " outside its page " + imagePath);
            }
            // The frame offsets are zero or negative: -5 means 5 empty pixels were cut off at the
            // left. A region 40 wide with frameX -5 then needs 40 + 5 = 45, so a frame of 50 holds
            // it and one of 44 is a problem.
            int frameX = sub.attribute("frameX").as_int();
            int frameY = sub.attribute("frameY").as_int();
            if (frameX > 0 || frameY > 0 || r.width - frameX > r.frameWidth ||
                r.height - frameY > r.frameHeight) {
                result.problems.push_back("trimmed frame of " + name + " does not hold it");
            }
            // emplace leaves the first region in place when a name comes again, so later tests see
            // that one.
            if (!result.regions.emplace(name, r).second) {
                result.problems.push_back("name twice in one directory: " + name);
            }
        }
    }
    for (const fs::path& file : files) {
        if (file.extension() == ".png" && !pagesOfAtlases.count(file.filename().string())) {
            PngSize size = readPngSize(file);
            // A picture outside an atlas covers its whole file, and the empty atlas name marks it
            // as such.
            Region r{0, 0, size.width, size.height, size.width, size.height, ""};
            if (!result.regions.emplace(file.stem().string(), r).second) {
                result.problems.push_back("name twice in one directory: " + file.stem().string());
            }
        }
    }
    return result;
}

// Shares one reading of the table and the directories among the tests, since parsing the tree for
// each would be repeated work. The tests must leave both unchanged, or the outcome would depend on
// their order.
class AssetManifestTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        table_ = new std::vector<TableEntry>(loadTable());
        dirs_ = new std::map<std::string, TextureDir>();
        for (const TableEntry& e : *table_) {
            for (int scale : {1, 2}) {
                std::string key = e.set + "/" + std::to_string(scale) + "x";
                // Many entries share a set, so each directory, such as "ui/1x", is read only the
                // first time its key comes up.
                if (!dirs_->count(key)) {
                    (*dirs_)[key] = readDir(ASSETS / "textures" / key);
                }
            }
        }
    }
    static void TearDownTestSuite() {
        delete table_;
        delete dirs_;
    }
    static const TextureDir& dir(const std::string& set, int scale) {
        // at() throws for a set the table does not name, where operator[] would quietly add an
        // empty directory. The result refers into the shared map and stays valid until the suite
        // is torn down.
        return dirs_->at(set + "/" + std::to_string(scale) + "x");
    }

    static std::vector<TableEntry>* table_;
    static std::map<std::string, TextureDir>* dirs_;
};

std::vector<TableEntry>* AssetManifestTest::table_ = nullptr;
std::map<std::string, TextureDir>* AssetManifestTest::dirs_ = nullptr;

TEST_F(AssetManifestTest, TableCoversTheVocabulary) {
    // Stops here on an empty table; the tests that loop over its entries would otherwise pass
    // without checking anything.
    ASSERT_FALSE(table_->empty()) << "no name table at " << TABLE;
    std::set<std::string> names;
    for (const TableEntry& e : *table_) {
        names.insert(e.name);
    }
    // Composed names over their whole ranges.
    std::vector<std::string> expected = {"empty", "quillfenLogo", "kavoLogo", "copyright"};
    // Each planet brings 9 tiles and 4 other names, so the four planets add 52 names to the list.
    for (int planet = 1; planet <= 4; ++planet) {
        for (int i = 0; i <= 8; ++i) {
            expected.push_back("tile_" + std::to_string(i) + "_" + std::to_string(planet));
        }
        expected.push_back("planet" + std::to_string(planet));
        expected.push_back("clouds_" + std::to_string(planet));
        expected.push_back("cannon" + std::to_string(planet));
        expected.push_back("objectiveIcon" + std::to_string(planet));
    }
    for (int hat = 1; hat <= 84; ++hat) {
        expected.push_back("character_hats_" + std::to_string(hat));
    }
    for (const char* pet : {"bear", "bunny", "cat", "chicken", "croc", "dog", "monkey"}) {
        expected.push_back(std::string("character_") + pet);
        expected.push_back(pet);
    }
    for (const std::string& name : expected) {
        EXPECT_TRUE(names.count(name)) << name << " is not in the table";
    }
}

TEST_F(AssetManifestTest, DirectoriesAreWellFormed) {
    for (const auto& [key, d] : *dirs_) {
        for (const std::string& problem : d.problems) {
            ADD_FAILURE() << key << ": " << problem;
        }
    }
}

TEST_F(AssetManifestTest, RegionsOfOnePageDoNotOverlap) {
    for (const auto& [key, d] : *dirs_) {
        // Coordinates can be compared only within one page, so the regions are grouped by atlas
        // first. Pictures in files of their own have nothing to overlap.
        std::map<std::string, std::vector<std::pair<std::string, Region>>> byAtlas;
        for (const auto& [name, region] : d.regions) {
            if (!region.atlas.empty()) {
                byAtlas[region.atlas].emplace_back(name, region);
            }
        }
        for (const auto& [atlas, regions] : byAtlas) {
            for (std::size_t i = 0; i < regions.size(); ++i) {
                for (std::size_t j = i + 1; j < regions.size(); ++j) {
                    const Region& a = regions[i].second;
                    const Region& b = regions[j].second;
                    // Two rectangles are apart when one ends at or before the other's start on
                    // either axis. Touching is allowed: x 0 with width 10 and a neighbour at x 10
                    // give 10 <= 10.
                    bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x ||
                                 a.y + a.height <= b.y || b.y + b.height <= a.y;
                    EXPECT_TRUE(apart) << key << "/" << atlas << ": " << regions[i].first
                                       << " overlaps " << regions[j].first;
                }
            }
        }
    }
}

TEST_F(AssetManifestTest, EveryNameExistsAtBothScales) {
    for (const TableEntry& e : *table_) {
        for (int scale : {1, 2}) {
            const TextureDir& d = dir(e.set, scale);
            if (e.frames == 0) {
                EXPECT_TRUE(d.regions.count(e.name))
                    << e.name << " missing in " << e.set << " " << scale << "x";
            }
            // For a single picture, with frames at 0, this loop does not run; the check above
            // covers it.
            for (int f = 0; f < e.frames; ++f) {
                EXPECT_TRUE(d.regions.count(frameName(e.name, f)))
                    << frameName(e.name, f) << " missing in " << e.set << " " << scale << "x";
            }
        }
    }
}

TEST_F(AssetManifestTest, FrameSetsHoldExactlyTheirFrames) {
    // A sequence takes every texture of the store whose name begins with its prefix.
    std::map<std::string, int> required = {{"bear", 80},
                                           {"bunny", 80},
                                           {"cat", 80},
                                           {"chicken", 80},
                                           {"croc", 80},
                                           {"dog", 80},
                                           {"monkey", 80},
                                           {"hats", 84},
                                           {"petShopCharacters", 7},
                                           {"rocket_pack_piece", 3}};
    for (const TableEntry& e : *table_) {
        if (e.frames == 0) {
            continue;
        }
        if (required.count(e.name)) {
            EXPECT_GE(e.frames, required[e.name]) << e.name;
        }
        for (int scale : {1, 2}) {
            int count = 0;
            // Counts over every directory of the scale, not just the entry's own set. A picture
            // called "catnip" in any of them would make the 80 frames of "cat" count 81, and a
            // sequence would take it as a frame.
            for (const auto& [key, d] : *dirs_) {
                // The last two characters of a key are its scale, "1x" or "2x".
                if (key.substr(key.size() - 2) != std::to_string(scale) + "x") {
                    continue;
                }
                for (const auto& [name, region] : d.regions) {
                    count += name.rfind(e.name, 0) == 0 ? 1 : 0;
                }
            }
            EXPECT_EQ(count, e.frames)
                << "textures beginning with " << e.name << " at " << scale << "x";
        }
    }
}

TEST_F(AssetManifestTest, ScaleTwoIsTwiceScaleOne) {
    for (const TableEntry& e : *table_) {
        // A frame set is judged by its first frame alone.
        std::string name = e.frames == 0 ? e.name : frameName(e.name, 0);
        // The iterators can be compared with end() from another call because dir returns a
        // reference to the same map; a returned copy would break this.
        auto one = dir(e.set, 1).regions.find(name);
        auto two = dir(e.set, 2).regions.find(name);
        if (one == dir(e.set, 1).regions.end() || two == dir(e.set, 2).regions.end()) {
            continue; // reported by EveryNameExistsAtBothScales
        }
        // Untrimmed sizes are compared, so different trimming at the two scales does not matter.
        // The slack allows for rounding: a width of 50 units may be 59 to 61 pixels at scale 1,
        // and with 60 there, 118 to 122 at scale 2.
        EXPECT_NEAR(two->second.frameWidth, 2 * one->second.frameWidth, 2) << name;
        EXPECT_NEAR(two->second.frameHeight, 2 * one->second.frameHeight, 2) << name;
        // 1.2 pixels per unit at scale 1
        EXPECT_NEAR(one->second.frameWidth, e.width * 1.2, 1) << name;
        EXPECT_NEAR(one->second.frameHeight, e.height * 1.2, 1) << name;
    }
}

TEST_F(AssetManifestTest, GameAtlasIsTheOnlyAtlasNamedMain) {
    for (int scale : {1, 2}) {
        const TextureDir& game = dir("game", scale);
        EXPECT_NE(std::find(game.atlasNames.begin(), game.atlasNames.end(), "main"),
                  game.atlasNames.end());
        int mains = 0;
        for (const auto& [key, d] : *dirs_) {
            if (key.substr(key.size() - 2) != std::to_string(scale) + "x") {
                continue;
            }
            for (const std::string& atlas : d.atlasNames) {
                // Matches by beginning, so a "main2" would count as well. Since the game set is
                // known to hold "main", a total of 1 leaves no room for another in any set.
                mains += atlas.rfind("main", 0) == 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(mains, 1) << scale << "x";
    }
}

TEST_F(AssetManifestTest, EveryPlanetsSceneryHasTheSameAtlasesAndOpaqueBackdrops) {
    // Loading another planet replaces the scenery atlases by name, so none may linger.
    for (int scale : {1, 2}) {
        const TextureDir& first = dir("levels_background/1", scale);
        EXPECT_FALSE(first.atlasNames.empty());
        for (int planet = 1; planet <= 4; ++planet) {
            const TextureDir& scenery = dir("levels_background/" + std::to_string(planet), scale);
            // Compares the lists in order, which works because readDir sorts the files.
            EXPECT_EQ(scenery.atlasNames, first.atlasNames) << planet << " at " << scale << "x";
            for (const auto& [name, region] : scenery.regions) {
                // The sky and the fill under the near hills cover what they are drawn on.
                EXPECT_EQ(region.opaque, name == "sky" || name == "midgroundFill")
                    << name << " of " << planet;
            }
        }
    }
}

// The table's `pack SET GROUP NAME...` lines: pictures a play draws together.
struct PackGroup {
    std::string set;
    std::string word;
    std::vector<std::string> names;
};

// Goes through the same table again for the lines loadTable passes over. "pack ui hud a b" gives
// the set "ui", the word "hud" and the names a and b. Lines with another first word, comments
// among them, are skipped.
std::vector<PackGroup> loadPackGroups() {
    std::vector<PackGroup> groups;
    std::ifstream in(TABLE);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string keyword, name;
        PackGroup pack;
        if (!(fields >> keyword >> pack.set >> pack.word) || keyword != "pack") {
            continue;
        }
        while (fields >> name) {
            pack.names.push_back(name);
        }
        groups.push_back(std::move(pack));
    }
    return groups;
}

TEST_F(AssetManifestTest, EachPackGroupLiesOnOnePage) {
    const std::vector<PackGroup> groups = loadPackGroups();
    ASSERT_FALSE(groups.empty());
    // Keyed by set and name together, so equal names in different sets keep their own frame
    // counts.
    std::map<std::pair<std::string, std::string>, int> framesOf;
    for (const TableEntry& e : *table_) {
        framesOf[{e.set, e.name}] = e.frames;
    }
    for (const PackGroup& group : groups) {
        for (int scale : {1, 2}) {
            const TextureDir& d = dir(group.set, scale);
            std::set<std::string> atlases;
            for (const std::string& name : group.names) {
                const auto entry = framesOf.find({group.set, name});
                ASSERT_NE(entry, framesOf.end()) << name << " is not in " << group.set;
                // Spells out the stored names: each frame of a set, or the plain name when the
                // count is 0.
                std::vector<std::string> pictures;
                for (int f = 0; f < entry->second; ++f) {
                    pictures.push_back(frameName(name, f));
                }
                if (entry->second == 0) {
                    pictures.push_back(name);
                }
                for (const std::string& picture : pictures) {
                    const auto region = d.regions.find(picture);
                    // A missing picture is left to EveryNameExistsAtBothScales. If none of the
                    // group is found, the set of atlases stays empty and the size check below
                    // still fails.
                    if (region != d.regions.end()) {
                        atlases.insert(region->second.atlas);
                    }
                }
            }
            EXPECT_EQ(atlases.size(), 1u)
                << group.set << " " << scale << "x, the group of " << group.names.front() << ": "
                << testing::PrintToString(atlases);
        }
    }
    // The pickups, the effects and the first pet of a play are on the page "main".
    for (int scale : {1, 2}) {
        const TextureDir& game = dir("game", scale);
        for (const char* name : {"coin_pickup/0000", "smoke_particle", "empty", "cat/0079",
                                 "rocketFlames/0000", "boost_fire_front/0000", "hats/0000"}) {
            ASSERT_TRUE(game.regions.count(name)) << name;
            EXPECT_EQ(game.regions.at(name).atlas, "main") << name << " at " << scale << "x";
        }
    }
}

TEST_F(AssetManifestTest, OpaquePartsHoldNoTransparentPixel) {
    // The renderer leaves undrawn what an opaque part hides: the part, and the ring of
    // pixels around it that filtering reads, must be wholly opaque on the page.
    for (int scale : {1, 2}) {
        for (const std::string set : {"levels_background/1", "levels/1", "game", "ui"}) {
            const fs::path folder = ASSETS / "textures" / set / (std::to_string(scale) + "x");
            std::map<std::string, std::optional<platform::DecodedImage>> pages;
            int parts = 0;
            for (const auto& [name, region] : dir(set, scale).regions) {
                if (region.opaqueWidth <= 0) {
                    continue;
                }
                ++parts;
                // The regions come in order of name, not of page, so the decoded pages are kept
                // and each is decoded once per set and scale.
                auto& page = pages[region.atlas];
                if (!page) {
                    std::ifstream in(folder / (region.atlas + ".png"), std::ios::binary);
                    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
                    std::string error;
                    page = platform::DecodedImage::decode(bytes, error);
                    ASSERT_TRUE(page) << region.atlas << ": " << error;
                }
                // The part must fit the region as stored on the page, not the larger untrimmed
                // frame.
                EXPECT_LE(region.opaqueX + region.opaqueWidth, region.width) << name;
                EXPECT_LE(region.opaqueY + region.opaqueHeight, region.height) << name;
                int transparent = 0;
                // Runs from one pixel before the part to one pixel after it. A part 10 wide at 0
                // is read from -1 to 10, which is 12 columns, and the outer ones may lie outside
                // the region.
                for (int y = region.opaqueY - 1; y <= region.opaqueY + region.opaqueHeight; ++y) {
                    for (int x = region.opaqueX - 1; x <= region.opaqueX + region.opaqueWidth;
                         ++x) {
                        // At the edge of the page the ring has no pixels of its own, so the
                        // nearest edge pixel is read again and the index stays inside the image.
                        const int px = std::clamp(region.x + x, 0, page->width - 1);
                        const int py = std::clamp(region.y + y, 0, page->height - 1);
                        // Four bytes a pixel, alpha last. On a page 10 wide, pixel 2 of row 1
                        // starts at (10 + 2) * 4 = 48 and has its alpha at 51.
                        const std::size_t at =
                            (static_cast<std::size_t>(py) * page->width + px) * 4;
                        transparent += page->rgba()[at + 3] != 255 ? 1 : 0;
                    }
                }
                EXPECT_EQ(transparent, 0) << name << " in " << set << " at " << scale << "x";
            }
            // Without this the level sets could pass by marking no opaque part at all. The other
            // sets may have none.
            if (set.starts_with("level")) {
                EXPECT_GT(parts, 0) << set << " at " << scale << "x"; // the hills and the ground
            }
        }
    }
}

TEST_F(AssetManifestTest, NamesAreUniqueInTheStore) {
    // The start-up sets of one planet all land in one store.
    for (int planet = 1; planet <= 4; ++planet) {
        std::string p = std::to_string(planet);
        // Starts empty for each planet, as two planets may use the same scenery names. Doubles
        // inside one directory are found by readDir; this finds those between sets.
        std::map<std::string, std::string> owner;
        for (const std::string& set :
             {std::string("splash"), std::string("startup"), std::string("ui"), std::string("game"),
              "levels/" + p, "levels_background/" + p}) {
            for (const auto& [name, region] : dir(set, 1).regions) {
                // When the name is taken, emplace gives the entry already there, so the message
                // can tell which set had it first.
                auto [it, fresh] = owner.emplace(name, set);
                EXPECT_TRUE(fresh) << name << " in both " << it->second << " and " << set;
            }
        }
    }
}

TEST_F(AssetManifestTest, FontsCarryTheirFaceNames) {
    // Each glyph page is a region of the interface atlas, the same pixels at both scales.
    std::set<std::string> faces;
    for (const auto& item : fs::directory_iterator(ASSETS / "fonts")) {
        if (item.path().extension() != ".fnt") {
            continue;
        }
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(item.path().c_str())) << item.path();
        pugi::xml_node font = doc.child("font");
        faces.insert(font.child("info").attribute("face").as_string());
        const pugi::xml_node page = font.child("pages").child("page");
        const std::string region = page.attribute("region").as_string();
        for (int scale : {1, 2}) {
            const auto found = dir("ui", scale).regions.find(region);
            ASSERT_NE(found, dir("ui", scale).regions.end()) << region << " at " << scale << "x";
            EXPECT_EQ(found->second.atlas, page.attribute("atlas").as_string()) << region;
            // The font file places its glyphs in pixels of a page scaleW by scaleH, so a region of
            // another size would put the letters in the wrong place.
            EXPECT_EQ(found->second.width, font.child("common").attribute("scaleW").as_int());
            EXPECT_EQ(found->second.height, font.child("common").attribute("scaleH").as_int());
        }
        EXPECT_GE(font.child("chars").attribute("count").as_int(), 95);
    }
    EXPECT_TRUE(faces.count("Darorizu Effects"));
    EXPECT_TRUE(faces.count("Darorizu Basic"));
}

TEST_F(AssetManifestTest, TheInterfaceGroupSharesOnePageWithTheGlyphs) {
    // The play's interface, the shop and the helps are drawn in few draws: their pictures
    // and both fonts on one page.
    std::set<std::string> names = {"DarorizuBasicGlyphs", "DarorizuEffectsGlyphs"};
    bool found = false;
    // Only the group "hud" of the set "ui" is wanted. The flag makes a renamed or lost group fail,
    // where the two glyph pages alone could pass.
    for (const PackGroup& group : loadPackGroups()) {
        if (group.set == "ui" && group.word == "hud") {
            names.insert(group.names.begin(), group.names.end());
            found = true;
        }
    }
    ASSERT_TRUE(found);
    for (int scale : {1, 2}) {
        std::set<std::string> atlases;
        const auto& regions = dir("ui", scale).regions;
        for (const std::string& name : names) {
            // A picture of several frames is found by its first.
            auto region = regions.find(name);
            // The first frame stands for the rest here; EachPackGroupLiesOnOnePage looks at every
            // frame of a group.
            if (region == regions.end()) {
                region = regions.find(name + "/0000");
            }
            ASSERT_NE(region, regions.end()) << name << " at " << scale << "x";
            atlases.insert(region->second.atlas);
        }
        EXPECT_EQ(atlases.size(), 1u)
            << "ui at " << scale << "x spans " << testing::PrintToString(atlases);
    }
}

TEST_F(AssetManifestTest, EverySoundIsThere) {
    const char* names[] = {"sfx_slide",
                           "sfx_fly",
                           "sfx_boost",
                           "sfx_btnPress",
                           "sfx_buttonRollover",
                           "sfx_medal",
                           "sfx_cannon",
                           "sfx_setPower",
                           "sfx_chkchk",
                           "sfx_cannonFire",
                           "sfx_bigLaser",
                           "sfx_coin",
                           "sfx_fuelToken",
                           "sfx_unlockPet",
                           "sfx_crowd",
                           "sfx_pawToken",
                           "sfx_rocketWarning",
                           "sfx_pause",
                           "sfx_cash",
                           "sfx_denied",
                           "sfx_moneyDisplay",
                           "sfx_scorePoint",
                           "sfx_objectiveComplete",
                           "sfx_fuelPickup",
                           "sfx_powerDown",
                           "sfx_lowFuelLoop",
                           "sfx_noFuel",
                           "sfx_lastPetWarning",
                           "sfx_rocket",
                           "sfx_goohit",
                           "sfx_explosion",
                           "menuMusic",
                           "music0",
                           "music1",
                           "music2"};
    for (const char* name : names) {
        fs::path wav = ASSETS / "audio" / (std::string(name) + ".wav");
        fs::path ogg = ASSETS / "audio" / (std::string(name) + ".ogg");
        // Either format will do. Only the file's presence is checked, not whether it can be
        // decoded.
        EXPECT_TRUE(fs::exists(wav) || fs::exists(ogg)) << name;
    }
}

TEST_F(AssetManifestTest, TimelinesHaveTheirPartsAndFrames) {
    struct Case {
        const char* name;
        int minFrames;
        std::vector<std::string> parts;
    };
    const std::vector<std::string> shop = {"doorBack", "armBack", "gun",
                                           "armFront", "armPin",  "doorFront"};
    // The cannon of a play has the shop's parts and three more, so a part added to the shop list
    // is asked of both.
    std::vector<std::string> play = shop;
    play.insert(play.end(), {"building", "clickToFire", "powerBar"});
    const Case cases[] = {{"AnimationCannonAnimateIn", 19, play},
                          {"AnimationCannonAnimateOut", 28, play},
                          {"AnimationShopCannonAnimateIn", 1, shop},
                          {"AnimationShopCannonAnimateOut", 1, shop},
                          {"CharacterAnimationLoop", 79, {"head"}}};
    for (const Case& c : cases) {
        std::ifstream in(ASSETS / "timelines" / (std::string(c.name) + ".json"));
        ASSERT_TRUE(in) << c.name;
        nlohmann::json json = nlohmann::json::parse(in);
        EXPECT_EQ(json["name"], c.name);
        // A missing or non-numeric count throws at this conversion, which fails the test.
        int frames = json["frameCount"];
        EXPECT_GE(frames, c.minFrames) << c.name;
        for (const std::string& part : c.parts) {
            ASSERT_TRUE(json["parts"].contains(part)) << c.name << " " << part;
            const auto& list = json["parts"][part];
            // Each part needs one entry for every frame of the timeline, so a frame number can
            // index any part's list. Where a part has no values for a frame, null keeps the place.
            ASSERT_EQ(static_cast<int>(list.size()), frames) << c.name << " " << part;
            for (const auto& frame : list) {
                EXPECT_TRUE(frame.is_null() || (frame.is_array() && frame.size() == 7))
                    << c.name << " " << part;
            }
        }
    }
}

} // namespace
