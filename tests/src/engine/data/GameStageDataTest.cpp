/*
 * Checks the compiled-in stage tables: lists of grid names, one for each planet and sub-level, and
 * the grids of tile codes those names lead to. The tests compare lookup by name with lookup by
 * number, the shape and codes of the grids, the totals, and the exact order of many lists. The
 * later ones cover how a list becomes an endless world: gridForSegment picks the grid for a
 * segment, and codeAboveGrid gives the codes over the top row. Lookups that find nothing answer
 * with null or an empty result.
 */
#include "engine/data/GameStageData.hpp"

#include "engine/constants/TileTypes.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

// Copies the entries into strings, so they can be compared directly with the vectors that run and
// join build.
std::vector<std::string> entriesOf(std::string_view listName) {
    const auto list = GameStageData::list(listName);
    return {list.begin(), list.end()};
}

// Names "<prefix><from>" to "<prefix><to>".
std::vector<std::string> run(const std::string& prefix, int from, int to) {
    // Both ends are included, so run("easy", 0, 4) gives five names; a from above to gives none.
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) {
        names.push_back(prefix + std::to_string(i));
    }
    return names;
}

// Keeps order and repeats, since a list may name the same grid twice and the position matters.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(GameStageDataTest, HasTwentyListsInPlanetAndSubLevelOrder) {
    const auto names = GameStageData::listNames();
    ASSERT_EQ(names.size(), 20u);
    std::size_t i = 0;
    for (int planet = 1; planet <= 4; ++planet) {
        // The index runs on across planets, five per planet, so planet 2 with sub-level 1 is entry
        // 5.
        for (int subLevel = 1; subLevel <= 5; ++subLevel, ++i) {
            const std::string name = GameStageData::listName(planet, subLevel);
            EXPECT_EQ(names[i], name);
            const auto byName = GameStageData::list(name);
            const auto byNumbers = GameStageData::list(planet, subLevel);
            // Comparing addresses shows that both lookups return the same stored list, not two
            // equal copies.
            EXPECT_EQ(byName.data(), byNumbers.data()) << name;
            EXPECT_EQ(byName.size(), byNumbers.size()) << name;
        }
    }
}

TEST(GameStageDataTest, EveryListStartsPlainAndNamesOnlyGridsOfTenByThirtyTwoValidCodes) {
    for (auto name : GameStageData::listNames()) {
        const auto list = GameStageData::list(name);
        ASSERT_GE(list.size(), 2u) << name;
        EXPECT_EQ(list.front(), "plainLevel") << name;
        // Starts at 1 because the plain grid belongs at the front and nowhere else.
        for (std::size_t i = 1; i < list.size(); ++i) {
            EXPECT_NE(list[i], "plainLevel") << name << " entry " << i;
        }
        for (auto entry : list) {
            const auto* grid = GameStageData::grid(entry);
            // Has to stop the test here, since the lines below read through the pointer.
            ASSERT_NE(grid, nullptr) << name << " names missing grid " << entry;
            ASSERT_EQ(grid->size(), 10u);
            for (const auto& row : *grid) {
                ASSERT_EQ(row.size(), 32u);
                for (auto code : row) {
                    EXPECT_GE(code, TileTypes::EMPTY) << entry;
                    EXPECT_LE(code, TileTypes::BONUS) << entry;
                }
            }
        }
    }
}

TEST(GameStageDataTest, CountsEntriesAndGridsAsCatalogued) {
    std::map<int, std::size_t> entriesByPlanet;
    std::size_t entries = 0;
    std::set<std::string_view> named;
    for (int planet = 1; planet <= 4; ++planet) {
        for (int subLevel = 1; subLevel <= 5; ++subLevel) {
            const auto list = GameStageData::list(planet, subLevel);
            entriesByPlanet[planet] += list.size();
            entries += list.size();
            // The set drops repeats, so it ends up with the distinct names out of all the entries.
            named.insert(list.begin(), list.end());
        }
    }
    // The four planets add up to this: 63 + 60 + 106 + 164. It is higher than the 225 grids
    // because later lists reuse earlier ones, so adding or removing an entry changes this total
    // and its planet's.
    EXPECT_EQ(entries, 393u);
    EXPECT_EQ(entriesByPlanet[1], 63u);
    EXPECT_EQ(entriesByPlanet[2], 60u);
    EXPECT_EQ(entriesByPlanet[3], 106u);
    EXPECT_EQ(entriesByPlanet[4], 164u);

    const auto grids = GameStageData::gridNames();
    EXPECT_EQ(grids.size(), 225u);
    const std::set<std::string_view> defined(grids.begin(), grids.end());
    EXPECT_EQ(defined.size(), grids.size()) << "a grid is defined twice";
    // Equal sets rule out both an unused grid and a name without a grid.
    EXPECT_EQ(defined, named) << "every grid is named by a list and every name is a grid";
}

TEST(GameStageDataTest, UnknownNamesAndOutOfRangeNumbersFindNothing) {
    EXPECT_EQ(GameStageData::grid("level_5_1_0"), nullptr);
    EXPECT_EQ(GameStageData::grid(""), nullptr);
    // Names are matched with case, so this is not the plain grid.
    EXPECT_EQ(GameStageData::grid("plainlevel"), nullptr);
    EXPECT_TRUE(GameStageData::list("masterArray_5_1").empty());
    EXPECT_TRUE(GameStageData::list("").empty());
    // The numbers start at 1, and either one out of range is enough: planet 5 with a valid
    // sub-level finds as little as planet 1 with sub-level 6.
    for (const auto& [planet, subLevel] :
         std::vector<std::pair<int, int>>{{0, 1}, {5, 1}, {1, 0}, {1, 6}, {-1, -1}}) {
        EXPECT_TRUE(GameStageData::list(planet, subLevel).empty()) << planet << "_" << subLevel;
    }
}

TEST(GameStageDataTest, PlainGridIsAFloorAlongTheBottom) {
    const auto* plain = GameStageData::grid(GameStageData::PLAIN_GRID);
    ASSERT_NE(plain, nullptr);
    for (int r = 0; r < GameStageData::ROWS; ++r) {
        for (int c = 0; c < GameStageData::COLUMNS; ++c) {
            // Row 0 is the top, so the floor in row 9 is the lowest row.
            EXPECT_EQ(GameStageData::tileType(*plain, r, c),
                      r == 9 ? TileTypes::FLOOR : TileTypes::EMPTY)
                << r << "," << c;
        }
    }
}

// The lists of planets 3 and 4 open with their own grids and go on with runs of earlier ones.
TEST(GameStageDataTest, ListsFollowTheirFamiliesAndSharedRuns) {
    const std::string p = "plainLevel";
    const auto lvl3 = [](int from, int to) { return run("lvl_3_", from, to); };
    const auto lvl4 = [](int from, int to) { return run("lvl_4_", from, to); };
    // The second number in these names is one less than the sub-level that introduces them:
    // masterArray_1_2 brings in level_1_1_0 to level_1_1_9.
    const auto level = [](int planet, int k, int from, int to) {
        return run("level_" + std::to_string(planet) + "_" + std::to_string(k) + "_", from, to);
    };
    // Order counts: masterArray_2_3 ends with 9 before 8. Runs that share an end name that grid
    // twice, as lvl4(7, 15) and lvl4(1, 7) do with lvl_4_7 in masterArray_4_2.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"masterArray_1_1", join({{p},
                                  run("easy", 0, 4),
                                  {"lvl_0_0", "lvl_0_00", "lvl_0_000"},
                                  run("lvl_0_", 1, 3),
                                  run("lvl_0_", 7, 13)})},
        {"masterArray_1_2", join({{p}, level(1, 1, 0, 9)})},
        {"masterArray_1_5", join({{p}, level(1, 4, 0, 9)})},
        {"masterArray_2_1",
         join({{p}, run("lvl_0_", 4, 6), run("lvl_1_", 1, 5), run("lvl_1_", 7, 13)})},
        {"masterArray_2_3", join({{p}, level(2, 2, 0, 7), {"level_2_2_9", "level_2_2_8"}})},
        {"masterArray_2_5", join({{p}, level(2, 4, 0, 9)})},
        {"masterArray_3_1", join({{p}, lvl3(1, 4), {"lvl_1_6"}, lvl3(5, 15)})},
        {"masterArray_3_2", join({{p}, level(3, 1, 0, 9), lvl3(1, 4), {"lvl_1_6"}, lvl3(5, 7)})},
        {"masterArray_3_3", join({{p}, level(3, 2, 0, 9), lvl3(7, 15)})},
        {"masterArray_3_4", join({{p}, level(3, 3, 0, 9), level(3, 1, 0, 5), level(3, 2, 0, 5)})},
        {"masterArray_3_5",
         join({{p}, level(3, 4, 0, 9), level(3, 1, 5, 9), level(3, 3, 0, 5), level(3, 2, 5, 9)})},
        {"masterArray_4_1", join({{p}, lvl4(1, 15), level(3, 4, 0, 4)})},
        {"masterArray_4_2",
         join({{p}, level(4, 1, 0, 9), lvl4(7, 15), lvl4(1, 7), level(3, 4, 5, 9)})},
        {"masterArray_4_3", join({{p},
                                  level(4, 2, 0, 9),
                                  level(4, 1, 0, 5),
                                  lvl4(7, 15),
                                  level(4, 1, 5, 9),
                                  lvl4(1, 7)})},
        {"masterArray_4_4", join({{p},
                                  level(4, 3, 0, 9),
                                  level(4, 2, 0, 5),
                                  level(4, 1, 0, 5),
                                  level(4, 2, 5, 9),
                                  level(4, 1, 0, 5)})},
        {"masterArray_4_5", join({{p},
                                  level(4, 4, 0, 9),
                                  level(4, 3, 0, 5),
                                  level(4, 2, 0, 5),
                                  level(4, 3, 5, 9),
                                  level(4, 1, 5, 9),
                                  level(4, 2, 0, 5)})},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(entriesOf(name), expected) << name;
    }
}

TEST(GameStageDataTest, MostSharedGridsStandWhereCatalogued) {
    struct Share {
        std::string grid;
        int entries;
        int lists;
    };
    // For level_4_1_5, masterArray_4_2 and masterArray_4_5 name it once, masterArray_4_3 and
    // masterArray_4_4 twice: 6 entries in 4 lists.
    for (const auto& share : std::vector<Share>{
             {"level_4_1_5", 6, 4}, {"lvl_4_7", 5, 3}, {"level_4_2_5", 5, 3}, {"lvl_1_6", 2, 2}}) {
        int entries = 0;
        int lists = 0;
        for (auto name : GameStageData::listNames()) {
            int here = 0;
            for (auto entry : GameStageData::list(name)) {
                here += entry == share.grid ? 1 : 0;
            }
            entries += here;
            // A list counts once however often it names the grid.
            lists += here > 0 ? 1 : 0;
        }
        EXPECT_EQ(entries, share.entries) << share.grid;
        EXPECT_EQ(lists, share.lists) << share.grid;
    }
}

TEST(GameStageDataTest, PlaysThePlainGridOnceThenLoopsFromEntryOne) {
    const auto list = GameStageData::list("masterArray_1_2");
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(GameStageData::gridForSegment(list, 0), "plainLevel");
    EXPECT_EQ(GameStageData::gridForSegment(list, 1), "level_1_1_0");
    EXPECT_EQ(GameStageData::gridForSegment(list, 10), "level_1_1_9");
    // After the last entry the world goes on with entry 1, never with the plain grid.
    EXPECT_EQ(GameStageData::gridForSegment(list, 11), "level_1_1_0");
    // Entries 1 to 10 repeat every ten segments. For segment 21 that is 1 + (21 - 1) % 10 = 1, the
    // first of them.
    EXPECT_EQ(GameStageData::gridForSegment(list, 21), "level_1_1_0");
    // An empty list gives an empty name, so the loop length of zero is never divided by.
    EXPECT_TRUE(GameStageData::gridForSegment({}, 3).empty());
}

TEST(GameStageDataTest, ListOfThirtyFourEntriesRepeatsEveryThirtyThreeSegments) {
    const auto list = GameStageData::list("masterArray_4_4");
    ASSERT_EQ(list.size(), 34u);
    // Segment 0 is left out, because the plain grid is not part of the loop.
    for (long long k = 1; k <= 33; ++k) {
        EXPECT_EQ(GameStageData::gridForSegment(list, k),
                  GameStageData::gridForSegment(list, k + 33));
    }
    // 33 segments of 1728 units at 40.5 units per metre.
    EXPECT_EQ(33 * 1728 / 40.5, 1408.0);
    // Every pass meets level_4_1_0 to level_4_1_5 twice.
    std::map<std::string_view, int> seen;
    for (long long k = 1; k <= 33; ++k) {
        ++seen[GameStageData::gridForSegment(list, k)];
    }
    for (const auto& name : run("level_4_1_", 0, 5)) {
        EXPECT_EQ(seen[name], 2) << name;
    }
    // Ten grids of level_4_3, ten of level_4_2 and six of level_4_1. The other 7 of the 33
    // segments are repeats: the six checked above and level_4_2_5, where two runs meet.
    EXPECT_EQ(seen.size(), 26u);
}

TEST(GameStageDataTest, RowsAboveTheGridRepeatRowZeroWithThreeSubstitutions) {
    // Coins and upward spikes in row 0 leave the space above them empty, and a downward spike
    // continues as ground. The other codes are repeated as they are, the bonus included.
    const std::vector<std::pair<int, int>> cases = {
        {TileTypes::EMPTY, TileTypes::EMPTY},    {TileTypes::GROUND, TileTypes::GROUND},
        {TileTypes::FLOOR, TileTypes::FLOOR},    {TileTypes::SLOPE, TileTypes::SLOPE},
        {TileTypes::COIN, TileTypes::EMPTY},     {TileTypes::SPIKE_LEFT, TileTypes::SPIKE_LEFT},
        {TileTypes::SPIKE_UP, TileTypes::EMPTY}, {TileTypes::SPIKE_DOWN, TileTypes::GROUND},
        {TileTypes::BONUS, TileTypes::BONUS},
    };
    for (const auto& [rowZero, above] : cases) {
        EXPECT_EQ(GameStageData::codeAboveGrid(rowZero), above) << rowZero;
    }
}

TEST(GameStageDataTest, TwinLayoutsPlayTwiceInARow) {
    struct Twin {
        const char* list;
        std::size_t entry;
    };
    for (const auto& twin : {Twin{"masterArray_1_4", 2}, Twin{"masterArray_1_5", 5}}) {
        const auto list = GameStageData::list(twin.list);
        const auto* first = GameStageData::grid(list[twin.entry]);
        const auto* second = GameStageData::grid(list[twin.entry + 1]);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        // The two neighbours have different names but equal contents, so a check by name would not
        // notice that the same layout is played twice.
        EXPECT_NE(list[twin.entry], list[twin.entry + 1]);
        EXPECT_EQ(*first, *second) << twin.list;
    }
}

} // namespace
} // namespace game
