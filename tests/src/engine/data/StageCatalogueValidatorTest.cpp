/*
 * Checks the built-in stage grids against fixed rules, passability searches and numeric targets,
 * then checks the measuring functions themselves on small hand-made grids. The catalogue is built
 * once for the fixture and read through a const reference, so a test that needs a damaged
 * catalogue copies it first. Tolerance tests turn the catalogue into figures, print them and
 * expect them to be ok. Hand-made tests start from an open grid with a floor and change a few
 * cells. Cells are addressed row first, with row 0 at the top and row 9 at the bottom.
 */
#include "BuiltInCatalogue.hpp"
#include "PetFlightCheck.hpp"
#include "StageCatalogueMeasure.hpp"

#include "engine/constants/TileTypes.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace game::stage_check {
namespace {

class StageCatalogueValidatorTest : public ::testing::Test {
protected:
    // GoogleTest calls this once before the fixture's first test and the matching teardown once
    // after its last, so the tests share one catalogue instead of rebuilding it.
    static void SetUpTestSuite() { catalogue_ = new Catalogue(builtInCatalogue()); }
    static void TearDownTestSuite() {
        delete catalogue_;
        catalogue_ = nullptr;
    }
    static const Catalogue& catalogue() { return *catalogue_; }

    // Prints the figures before judging them, so the measured values show up in passing runs too.
    // The check is an EXPECT, so one bad figure does not hide those after it.
    static void expectWithin(const char* title, const std::vector<Figure>& figures) {
        printFigures(title, figures);
        for (const auto& f : figures) {
            EXPECT_TRUE(f.ok()) << f.what << ": measured " << f.measured << ", target " << f.target
                                << " +/- " << f.tolerance;
        }
    }

private:
    // Owned by the suite's setup and teardown and null outside them, so catalogue() may only be
    // called while a test of this fixture runs.
    static inline Catalogue* catalogue_ = nullptr;
};

TEST_F(StageCatalogueValidatorTest, EveryGridKeepsTheSevenRules) {
    for (const auto& [name, grid] : catalogue().grids) {
        // A grid that keeps the rules yields an empty list and adds nothing; otherwise each fault
        // becomes its own failure with the grid's name in front.
        for (const auto& fault : ruleViolations(grid)) {
            ADD_FAILURE() << name << ": " << fault;
        }
    }
}

TEST_F(StageCatalogueValidatorTest, EveryGridHasAWayThroughAndNoWallToTheSky) {
    int passable = 0;
    for (const auto& [name, grid] : catalogue().grids) {
        EXPECT_TRUE(hasWayThrough(grid)) << name;
        EXPECT_EQ(wallColumns(grid), 0) << name;
        passable += hasWayThrough(grid) ? 1 : 0;
    }
    std::printf("grids with a way through: %d of %zu\n", passable, catalogue().grids.size());
}

TEST_F(StageCatalogueValidatorTest, ThePetCanFlyThroughEveryGrid) {
    int flown = 0;
    for (const auto& [name, grid] : catalogue().grids) {
        const bool through = petCanFlyThrough(grid);
        EXPECT_TRUE(through) << name;
        flown += through ? 1 : 0;
    }
    std::printf("grids the pet can fly through: %d of %zu\n", flown, catalogue().grids.size());
}

TEST_F(StageCatalogueValidatorTest, RowZeroHoldsItsNamedFacts) {
    // code -> grid -> cells of that code in row 0
    std::map<int, std::map<std::string, int>> rowZero;
    for (const auto& [name, grid] : catalogue().grids) {
        for (int c = 0; c < COLUMNS; ++c) {
            const int code = at(grid, 0, c);
            if (code == TileTypes::SPIKE_DOWN || code == TileTypes::SPIKE_UP ||
                code == TileTypes::SLOPE || code == TileTypes::BONUS || code == TileTypes::FLOOR) {
                // Both levels of the map create a missing entry at zero, so the first cell seen
                // counts as 1.
                ++rowZero[code][name];
            }
        }
    }
    using Cells = std::map<std::string, int>;
    // The whole inner map is compared, so a changed count fails, and so does the same code turning
    // up in row 0 of another grid. A code that was not seen gives an empty map, which the FLOOR
    // check below relies on.
    EXPECT_EQ(rowZero[TileTypes::SPIKE_DOWN], (Cells{{"level_3_2_4", 15}}));
    EXPECT_EQ(rowZero[TileTypes::SPIKE_UP], (Cells{{"lvl_4_10", 1}}));
    EXPECT_EQ(rowZero[TileTypes::SLOPE], (Cells{{"lvl_1_2", 1}}));
    EXPECT_EQ(rowZero[TileTypes::BONUS], (Cells{{"level_2_2_9", 1}}));
    EXPECT_TRUE(rowZero[TileTypes::FLOOR].empty());
}

TEST_F(StageCatalogueValidatorTest, OnlyTheNamedGridsLackCoinsOrStartUnderACeiling) {
    const Habits habits = measureHabits(catalogue());
    EXPECT_EQ(habits.coinless, (std::set<std::string>{"lvl_0_13", "lvl_4_10"}));
    std::set<std::string> ceilingStart;
    for (const auto& [name, grid] : catalogue().grids) {
        if (at(grid, 0, 0) == TileTypes::GROUND) {
            ceilingStart.insert(name);
        }
    }
    EXPECT_EQ(ceilingStart, (std::set<std::string>{"lvl_4_15"}));
}

TEST_F(StageCatalogueValidatorTest, FivePairsShareALayoutAndNoOtherGridsAreAlike) {
    const std::set<std::pair<std::string, std::string>> pairs = {
        {"level_1_3_1", "level_1_3_2"}, {"level_1_4_4", "level_1_4_5"}, {"lvl_3_6", "lvl_3_7"},
        {"lvl_3_4", "lvl_4_4"},         {"lvl_1_13", "lvl_4_5"},
    };
    // Using the whole grid as the key makes identical layouts fall together without comparing
    // grids pair by pair.
    std::map<Grid, std::vector<std::string>> byLayout;
    for (const auto& [name, grid] : catalogue().grids) {
        byLayout[grid].push_back(name);
    }
    std::set<std::pair<std::string, std::string>> alike;
    for (const auto& [grid, names] : byLayout) {
        // Three grids with one layout fail here, because the step below only collects groups of
        // exactly two.
        EXPECT_LE(names.size(), 2u) << names.front();
        if (names.size() == 2) {
            // Puts the smaller name first, the order used in the expected set, so the result does
            // not depend on the order in which the catalogue is walked.
            alike.emplace(std::min(names[0], names[1]), std::max(names[0], names[1]));
        }
    }
    EXPECT_EQ(alike, pairs);
}

TEST_F(StageCatalogueValidatorTest, BonusCountsAreExact) {
    int grids = 0;
    for (const auto& [name, grid] : catalogue().grids) {
        grids += featuresOf(grid).hasBonus ? 1 : 0;
    }
    std::printf("grids with a BONUS: measured %d, target %d\n", grids, GRIDS_WITH_BONUS);
    EXPECT_EQ(grids, GRIDS_WITH_BONUS);
    for (const auto& target : LIST_TARGETS) {
        const auto found =
            std::find_if(catalogue().lists.begin(), catalogue().lists.end(),
                         [&](const auto& list) { return list.first == target.name; });
        // Must be an ASSERT: it leaves the test before the end iterator would be dereferenced
        // below.
        ASSERT_NE(found, catalogue().lists.end()) << target.name;
        const ListProfile measured = measureList(catalogue(), found->second);
        EXPECT_EQ(measured.bonusEntries, target.bonusEntries) << target.name;
    }
}

TEST_F(StageCatalogueValidatorTest, ListProfilesAreWithinTolerance) {
    expectWithin("List profiles", listFigures(catalogue()));
}

TEST_F(StageCatalogueValidatorTest, CodesByRowAreWithinTolerance) {
    expectWithin("Codes by row", rowFigures(catalogue()));
}

// A code that goes missing from one row fails that row's figure, and only that one.
TEST_F(StageCatalogueValidatorTest, CodesByRowFailWhenACodeGoesMissingFromARow) {
    struct Case {
        int row;
        int code;
    };
    const Case cases[] = {{1, TileTypes::FLOOR},      {9, TileTypes::COIN},
                          {2, TileTypes::SLOPE},      {3, TileTypes::SPIKE_UP},
                          {9, TileTypes::SPIKE_DOWN}, {0, TileTypes::GROUND}};
    for (const auto& c : cases) {
        // Works on a copy, since the shared catalogue is also read by the other tests.
        Catalogue broken = catalogue();
        for (auto& [name, grid] : broken.grids) {
            for (auto& cell : grid[static_cast<std::size_t>(c.row)]) {
                // Blanks the chosen code in this one row and leaves other cells alone, so figures
                // for other rows and codes keep their values.
                cell = cell == c.code ? TileTypes::EMPTY : cell;
            }
        }
        std::vector<std::string> out;
        for (const auto& f : rowFigures(broken)) {
            if (!f.ok()) {
                out.push_back(f.what);
            }
        }
        // Comparing the whole list proves two things at once: the damaged row's figure fails, and
        // no other figure does.
        EXPECT_EQ(
            out, std::vector<std::string>{"row " + std::to_string(c.row) + " " + codeName(c.code)});
    }
}

// From 20 cells up the tolerance is a quarter of the target, below that a flat five, and both
// bounds are inclusive. A target of 23 allows 5.75, so 18 and 28 pass while 17 and 29 fail. At 20
// the two rules meet at five. A target of 5 or less therefore still passes when nothing is
// measured, while a target of 6 does not.
TEST(StageCatalogueMeasureTest, RowToleranceIsAQuarterOrFiveCellsUnderTwenty) {
    struct Case {
        double target;
        double measured;
        bool ok;
    };
    const Case cases[] = {
        {23, 17, false},  {23, 18, true},   {23, 28, true},    {23, 29, false}, {100, 75, true},
        {100, 74, false}, {100, 125, true}, {100, 126, false}, {20, 15, true},  {20, 14, false},
        {19, 14, true},   {19, 13, false},  {19, 24, true},    {19, 25, false}, {6, 0, false},
        {5, 0, true},     {0, 5, true},     {0, 6, false},
    };
    for (const auto& c : cases) {
        // Figure takes the measured value before the target, the reverse of the order in Case.
        const Figure figure{"cell", c.measured, c.target, rowTolerance(c.target)};
        EXPECT_EQ(figure.ok(), c.ok) << c.measured << " against " << c.target;
    }
}

TEST_F(StageCatalogueValidatorTest, SeamsAreReportedAndCounted) {
    const auto seams = seamFigures(catalogue());
    printFigures("Seams (for comparison only)", seams);
    // Only the first figure is pinned, and exactly; the others are printed without being judged,
    // so reordering the figures would break this line.
    EXPECT_EQ(seams.front().measured, 393);
}

TEST_F(StageCatalogueValidatorTest, HabitsAreWithinTolerance) {
    expectWithin("Habits", habitFigures(catalogue()));
}

// The measures themselves must see faults, or the checks above prove nothing.
Grid plain() {
    Grid grid{};
    for (auto& row : grid) {
        // The zeros left by the initialiser will not do as air: the rule check reports code 0 as
        // out of range.
        row.fill(TileTypes::EMPTY);
    }
    grid[9].fill(TileTypes::FLOOR);
    return grid;
}

// Each case changes one cell of a rule-abiding grid, so the fault found comes from that cell. The
// last two checks cover a grid with two BONUS cells, where any fault will do, and the unchanged
// grid, which must have none.
TEST(StageCatalogueMeasureTest, RuleCheckFindsEachKindOfBreak) {
    struct Case {
        const char* what;
        int row;
        int column;
        int code;
        int rule;
    };
    const std::vector<Case> cases = {
        {"code out of range", 4, 4, 0, 0},
        {"SPIKE_LEFT with air on its right", 4, 4, TileTypes::SPIKE_LEFT, 1},
        {"SPIKE_LEFT in column 31", 8, 31, TileTypes::SPIKE_LEFT, 1},
        {"SPIKE_UP over air", 4, 4, TileTypes::SPIKE_UP, 2},
        {"SPIKE_DOWN under air", 4, 4, TileTypes::SPIKE_DOWN, 3},
        {"FLOOR in row 0", 0, 4, TileTypes::FLOOR, 4},
        {"GROUND under air", 4, 4, TileTypes::GROUND, 5},
        {"SLOPE in column 0", 8, 0, TileTypes::SLOPE, 6},
    };
    for (const auto& c : cases) {
        Grid grid = plain();
        grid[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)] =
            static_cast<std::uint8_t>(c.code);
        const auto faults = ruleViolations(grid);
        ASSERT_FALSE(faults.empty()) << c.what;
        // rfind with position 0 is a starts-with test. Only the first fault is looked at, so the
        // broken rule has to be reported ahead of any other the same cell may break.
        EXPECT_EQ(faults.front().rfind("rule " + std::to_string(c.rule), 0), 0u)
            << c.what << ": " << faults.front();
    }
    Grid twoBonuses = plain();
    twoBonuses[3][3] = TileTypes::BONUS;
    twoBonuses[3][9] = TileTypes::BONUS;
    EXPECT_FALSE(ruleViolations(twoBonuses).empty());
    EXPECT_TRUE(ruleViolations(plain()).empty());
}

TEST(StageCatalogueMeasureTest, WayThroughIsBlockedByWallsSpikesAndOpenBottoms) {
    EXPECT_TRUE(hasWayThrough(plain()));

    Grid wall = plain();
    // Rows 0 to 8 become GROUND and row 9 is already FLOOR, so column 10 is solid from top to
    // bottom.
    for (int r = 0; r < 9; ++r) {
        wall[static_cast<std::size_t>(r)][10] = TileTypes::GROUND;
    }
    // The spike leans on the wall from column 9, which stays open beneath it, so the wall count
    // below is still 1.
    wall[0][9] = TileTypes::SPIKE_LEFT;
    EXPECT_FALSE(hasWayThrough(wall)) << "a column solid up to row 0 is a wall to the sky";
    EXPECT_EQ(wallColumns(wall), 1);

    Grid spikes = plain();
    for (int r = 0; r < 9; ++r) {
        spikes[static_cast<std::size_t>(r)][12] = TileTypes::SPIKE_UP;
    }
    EXPECT_FALSE(hasWayThrough(spikes));

    // Flying over a gap is fine.
    Grid gap = plain();
    for (int c = 5; c < 25; ++c) {
        gap[9][static_cast<std::size_t>(c)] = TileTypes::EMPTY;
    }
    EXPECT_TRUE(hasWayThrough(gap));

    // The pet climbs at most one row per column.
    Grid step = plain();
    // The corridor runs along row 8 up to column 15 and along row 6 from column 16, a jump of two
    // rows between neighbouring columns.
    for (int c = 0; c < 32; ++c) {
        for (int r = 0; r < 9; ++r) {
            const bool open = c < 16 ? r == 8 : r == 6;
            step[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                open ? TileTypes::EMPTY : TileTypes::GROUND;
        }
    }
    EXPECT_FALSE(hasWayThrough(step));
    // Row 7 of column 16 is now one row above the end of the left corridor, but both corners of
    // that diagonal, row 7 of column 15 and row 8 of column 16, are still GROUND.
    step[7][16] = TileTypes::EMPTY;
    EXPECT_FALSE(hasWayThrough(step)) << "a diagonal step needs a free corner";
    // Frees the corner, so the path can go from row 8 in column 15 to row 7 in column 16 and row 6
    // in column 17.
    step[7][15] = TileTypes::EMPTY;
    step[6][16] = TileTypes::EMPTY;
    EXPECT_TRUE(hasWayThrough(step));
    // Columns 5 to 24 lost their floor: 20 in one run, so the widest gap and the total agree.
    EXPECT_EQ(featuresOf(gap).widestGap, 20);
    EXPECT_EQ(featuresOf(gap).gapColumns, 20);
}

} // namespace
} // namespace game::stage_check

namespace game::stage_check {
namespace {

TEST(PetFlightCheckTest, FliesOverPlainGroundAndGapsButNotThroughWallsOrSpikes) {
    Grid gap = plain();
    for (int c = 4; c < 30; ++c) {
        gap[9][static_cast<std::size_t>(c)] = TileTypes::EMPTY;
    }
    Grid wall = plain();
    // Fills column 10 in row 9 as well, leaving no opening at any height.
    for (auto& row : wall) {
        row[10] = TileTypes::GROUND;
    }
    // A tunnel one tile high under a ceiling that reaches row 0.
    Grid tunnel = plain();
    // Rows 0 to 7 are solid and row 9 is floor, so row 8 is the only way; a single spike in it is
    // enough to block the spiked copy.
    for (int r = 0; r < 8; ++r) {
        tunnel[static_cast<std::size_t>(r)].fill(TileTypes::GROUND);
    }
    Grid spikedTunnel = tunnel;
    spikedTunnel[8][15] = TileTypes::SPIKE_DOWN;
    Grid spikedFloor = plain();
    // The spikes replace the floor itself, so the rows above stay open for flight.
    for (int c = 3; c < 29; ++c) {
        spikedFloor[9][static_cast<std::size_t>(c)] = TileTypes::SPIKE_UP;
    }

    EXPECT_TRUE(petCanFlyThrough(plain()));
    EXPECT_TRUE(petCanFlyThrough(gap));
    EXPECT_TRUE(petCanFlyThrough(tunnel));
    EXPECT_TRUE(petCanFlyThrough(spikedFloor)) << "the pet flies over a field of spikes";
    EXPECT_FALSE(petCanFlyThrough(wall));
    EXPECT_FALSE(petCanFlyThrough(spikedTunnel));
}

} // namespace
} // namespace game::stage_check
