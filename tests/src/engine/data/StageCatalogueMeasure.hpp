/*
 * Turns grids and the lists that play them into numbers and sets those beside fixed targets. Small
 * predicates sort tile codes into solid, air, spike and standing; per-grid functions build on them
 * to check shape rules, search for a path and count features. The catalogue functions add these up
 * into profiles, row tables and habits, which become Figure entries that printFigures prints and
 * judges. Nothing is kept between calls. Tile codes index arrays without a range check, so
 * ruleViolations should have found no rule 0 fault in a grid before it is measured.
 */
#pragma once

// Measures of a stage catalogue (lists and grids) against the figures the layouts are made to.
// Header-only so that the offline generator in tools/stagegen scores its output with the very
// same code the validator tests run.

#include "engine/constants/TileTypes.hpp"
#include "engine/data/GameStageData.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game::stage_check {

using Grid = GameStageData::Grid;
constexpr int ROWS = GameStageData::ROWS;
constexpr int COLUMNS = GameStageData::COLUMNS;
constexpr int CODES = 10; // indexed by code, 0 unused

// Lists stay in the order given and are found by a search on their name. A list refers to its
// grids by name only, so an entry may have no grid in the map; the measures below skip such
// entries.
struct Catalogue {
    std::vector<std::pair<std::string, std::vector<std::string>>> lists;
    // std::less<> lets find() take a string_view or a literal without building a std::string
    // first.
    std::map<std::string, Grid, std::less<>> grids;
};

inline int at(const Grid& grid, int row, int column) {
    return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// SLOPE is left out on purpose of the rules below: where a ramp may also serve as support or
// cover, they name it separately.
inline bool isSolid(int code) {
    return code == TileTypes::GROUND || code == TileTypes::FLOOR;
}
// Coins and bonuses count as air because they leave a cell passable. A gap in the bottom row
// therefore stays a gap when a coin lies in it.
inline bool isAir(int code) {
    return code == TileTypes::EMPTY || code == TileTypes::COIN || code == TileTypes::BONUS;
}
inline bool isSpike(int code) {
    return code == TileTypes::SPIKE_LEFT || code == TileTypes::SPIKE_UP ||
           code == TileTypes::SPIKE_DOWN;
}
// The top of something a pet can stand on (or be spiked by when it lands there).
inline bool isStanding(int code) {
    return isSolid(code) || code == TileTypes::SLOPE || code == TileTypes::SPIKE_UP;
}

// Breaks of the invariants and of the seven shape rules, one line each; empty when clean.
inline std::vector<std::string> ruleViolations(const Grid& grid) {
    std::vector<std::string> faults;
    auto fault = [&](int rule, int r, int c) {
        faults.push_back("rule " + std::to_string(rule) + " at row " + std::to_string(r) +
                         " column " + std::to_string(c));
    };
    int bonuses = 0;
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLUMNS; ++c) {
            const int code = at(grid, r, c);
            // Row 0 has nothing above it, so the code 0 stands in, which matches no tile. The
            // FLOOR, GROUND and SPIKE_DOWN cases still test r themselves, because the top row is
            // treated differently in each.
            const int above = r > 0 ? at(grid, r - 1, c) : 0;
            // An invalid code is reported as rule 0 and gets no shape check of its own. It can
            // still lead to a fault in a neighbour that needs it as support.
            if (code < TileTypes::FIRST || code > TileTypes::LAST) {
                fault(0, r, c);
                continue;
            }
            switch (code) {
            case TileTypes::SPIKE_LEFT:
                // The solid cell behind the spike must lie in the same grid. In the last column
                // that cannot be checked, so a SPIKE_LEFT there is a fault whatever the next grid
                // holds.
                if (c == COLUMNS - 1 || !isSolid(at(grid, r, c + 1))) {
                    fault(1, r, c);
                }
                break;
            case TileTypes::SPIKE_UP:
                // In the bottom row the spike needs no support. Higher up only GROUND will do: a
                // FLOOR below it would itself break rule 4, which does not accept SPIKE_UP above a
                // FLOOR.
                if (r != ROWS - 1 && at(grid, r + 1, c) != TileTypes::GROUND) {
                    fault(2, r, c);
                }
                break;
            case TileTypes::SPIKE_DOWN:
                if (r != 0 && !isSolid(above) && above != TileTypes::SLOPE) {
                    fault(3, r, c);
                }
                break;
            case TileTypes::FLOOR:
                // FLOOR is a top surface, so it needs something open above it and cannot be in row
                // 0. A SPIKE_LEFT may stand over it, since a wall's spikes reach down to the floor
                // in front.
                if (r == 0 || !(isAir(above) || above == TileTypes::SPIKE_LEFT ||
                                above == TileTypes::SLOPE)) {
                    fault(4, r, c);
                }
                break;
            case TileTypes::GROUND:
                // GROUND is filling, so it must continue something above it. Row 0 is exempt,
                // which is what allows a ceiling to hang from the top edge.
                if (r != 0 && !(isSolid(above) || above == TileTypes::SLOPE ||
                                above == TileTypes::SPIKE_UP)) {
                    fault(5, r, c);
                }
                break;
            case TileTypes::SLOPE:
                // A ramp descends to the right from a solid cell, so it cannot begin in column 0,
                // where no left neighbour exists.
                if (c == 0 || !isSolid(at(grid, r, c - 1))) {
                    fault(6, r, c);
                }
                break;
            case TileTypes::BONUS:
                ++bonuses;
                break;
            default:
                break;
            }
        }
    }
    // This rule concerns the grid as a whole, so it is reported once, with -1 for both row and
    // column, however many extra bonuses there are.
    if (bonuses > 1) {
        fault(7, -1, -1);
    }
    return faults;
}

// A cell the pet's feet may pass through: not solid, not a spike, and not the open bottom row
// (air there is a fall out of the world).
inline bool isSafeCell(const Grid& grid, int r, int c) {
    if (r < 0 || r >= ROWS || c < 0 || c >= COLUMNS) {
        return false;
    }
    const int code = at(grid, r, c);
    if (isSolid(code) || isSpike(code)) {
        return false;
    }
    return r != ROWS - 1 || code == TileTypes::SLOPE;
}

// Whether a pet can get from column 0 to column 31 without touching a spike. The pet moves
// right all the time and is held at most one row up or down per column; a diagonal step needs
// one of the two corner cells free too. Its feet never rise above row 0 (the rows above the
// grid repeat row 0), so a column with no safe cell is a wall to the sky.
inline bool hasWayThrough(const Grid& grid) {
    // reach[r] says whether row r of the column last handled can be reached. Only one column is
    // needed at a time, because the pet never moves left.
    std::array<bool, ROWS> reach{};
    for (int r = 0; r < ROWS; ++r) {
        reach[static_cast<std::size_t>(r)] = isSafeCell(grid, r, 0);
    }
    for (int c = 1; c < COLUMNS; ++c) {
        std::array<bool, ROWS> next{};
        bool any = false;
        for (int r = 0; r < ROWS; ++r) {
            if (!isSafeCell(grid, r, c)) {
                continue;
            }
            for (int from = std::max(0, r - 1); from <= std::min(ROWS - 1, r + 1); ++from) {
                if (!reach[static_cast<std::size_t>(from)]) {
                    continue;
                }
                // The corner test stops a diagonal slip between two blocked cells. Going from row
                // 4 to row 5 in column c needs row 5 of column c - 1 or row 4 of column c to be
                // safe; a level step needs neither.
                if (from == r || isSafeCell(grid, r, c - 1) || isSafeCell(grid, from, c)) {
                    next[static_cast<std::size_t>(r)] = true;
                    any = true;
                    break;
                }
            }
        }
        // Once a column has no reachable row, nothing further right can be reached. A column 0
        // without a safe cell also ends here, at column 1, since reach is then all false.
        if (!any) {
            return false;
        }
        reach = next;
    }
    return true;
}

// Columns that offer the pet no cell at all, from row 0 to the bottom.
inline int wallColumns(const Grid& grid) {
    // Zero walls does not prove a way through: two neighbouring columns may each have a safe cell
    // but too many rows apart. hasWayThrough answers that question.
    int walls = 0;
    for (int c = 0; c < COLUMNS; ++c) {
        bool open = false;
        for (int r = 0; r < ROWS && !open; ++r) {
            open = isSafeCell(grid, r, c);
        }
        walls += open ? 0 : 1;
    }
    return walls;
}

// The run starts again at 0 on each row, so coins at the end of one row and the start of the next
// are not joined.
inline int longestCoinRun(const Grid& grid) {
    int longest = 0;
    for (int r = 0; r < ROWS; ++r) {
        int run = 0;
        for (int c = 0; c < COLUMNS; ++c) {
            run = at(grid, r, c) == TileTypes::COIN ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// Row of the first standing surface from the top of a column, or -1 when it has none.
inline int firstStandingRow(const Grid& grid, int column) {
    for (int r = 0; r < ROWS; ++r) {
        if (isStanding(at(grid, r, column))) {
            return r;
        }
    }
    return -1;
}

// How a grid ends: 0 surface in row 9, 1 in rows 5 to 8, 2 in rows 1 to 4, 3 a ceiling in
// row 0, 4 nothing to stand on.
inline int lastColumnKind(const Grid& grid) {
    // The result is also the index into Habits::lastColumn. A first surface in row 6 gives 1, for
    // example. Only the topmost surface matters, so a ceiling in row 0 gives 3 even with a floor
    // beneath it.
    const int last = firstStandingRow(grid, COLUMNS - 1);
    return last < 0 ? 4 : last == 9 ? 0 : last >= 5 ? 1 : last >= 1 ? 2 : 3;
}

// Figures of a single grid, shared by the list profile and the habits so that both use one meaning
// of gap and ceiling.
struct GridFeatures {
    std::array<int, CODES> counts{};
    int gapColumns = 0;
    int widestGap = 0;
    int ceilingColumns = 0;
    bool hasBonus = false;
};

inline GridFeatures featuresOf(const Grid& grid) {
    GridFeatures f;
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLUMNS; ++c) {
            ++f.counts[static_cast<std::size_t>(at(grid, r, c))];
        }
    }
    int run = 0;
    for (int c = 0; c < COLUMNS; ++c) {
        if (isAir(at(grid, ROWS - 1, c))) {
            ++f.gapColumns;
            // The run is raised before it is compared. Air in columns 3 to 5 followed by FLOOR in
            // column 6 gives runs of 1, 2 and 3, then 0. A gap that goes on into the next grid is
            // cut at the edge.
            f.widestGap = std::max(f.widestGap, ++run);
        } else {
            run = 0;
        }
        if (at(grid, 0, c) == TileTypes::GROUND) {
            ++f.ceilingColumns;
        }
    }
    f.hasBonus = f.counts[TileTypes::BONUS] > 0;
    return f;
}

// One type holds both targets and measurements, which lets listFigures pass either through
// meanFigures. The order of the fields matters, because LIST_TARGETS fills them by position.
struct ListProfile {
    const char* name;
    int entries;
    int distinct;
    double ground, floor, slope, coin, spikeLeft, spikeUp, spikeDown;
    int bonusEntries;
    double gapColumns;
    int widestGap;
    double ceilingColumns;
};

// Per list: entries (entry 0 included), distinct played grids, mean cells per played grid,
// played entries with a BONUS, mean gap columns, widest gap, mean ceiling columns.
inline constexpr std::array<ListProfile, 20> LIST_TARGETS = {{
    {"masterArray_1_1", 19, 18, 35, 24, 2.0, 22, 4.8, 0.9, 0.0, 5, 5.6, 22, 0.2},
    {"masterArray_1_2", 11, 10, 32, 32, 1.5, 12, 8.1, 0.0, 0.4, 7, 4.7, 13, 0.6},
    {"masterArray_1_3", 11, 10, 59, 30, 2.3, 18, 9.6, 0.0, 1.0, 6, 2.3, 11, 4.9},
    {"masterArray_1_4", 11, 10, 46, 27, 3.0, 25, 6.4, 2.6, 3.1, 4, 6.3, 26, 0.6},
    {"masterArray_1_5", 11, 10, 50, 33, 2.9, 19, 9.6, 1.4, 6.3, 4, 3.0, 5, 0.6},
    {"masterArray_2_1", 16, 15, 36, 18, 3.3, 29, 9.3, 0.4, 2.5, 5, 12, 28, 1.9},
    {"masterArray_2_2", 11, 10, 33, 26, 1.3, 15, 8.8, 0.0, 1.5, 3, 11, 20, 1.3},
    {"masterArray_2_3", 11, 10, 49, 33, 1.6, 28, 13, 0.0, 0.0, 4, 9.4, 16, 1.6},
    {"masterArray_2_4", 11, 10, 69, 30, 4.5, 22, 12, 0.0, 0.0, 5, 6.6, 19, 1.0},
    {"masterArray_2_5", 11, 10, 66, 26, 3.0, 14, 14, 0.0, 0.0, 3, 9.2, 28, 2.5},
    {"masterArray_3_1", 17, 16, 56, 24, 3.6, 27, 10, 2.9, 6.1, 2, 4.1, 11, 6.2},
    {"masterArray_3_2", 19, 18, 52, 28, 3.6, 30, 11, 4.2, 4.9, 5, 2.1, 17, 4.4},
    {"masterArray_3_3", 20, 19, 74, 25, 2.6, 28, 12, 4.1, 6.2, 3, 3.7, 14, 8.2},
    {"masterArray_3_4", 23, 22, 70, 27, 2.3, 36, 14, 5.0, 5.4, 7, 3.8, 26, 8.6},
    {"masterArray_3_5", 27, 26, 70, 25, 2.2, 28, 15, 3.3, 4.4, 11, 5.7, 26, 7.4},
    {"masterArray_4_1", 21, 20, 48, 18, 2.6, 29, 12, 2.5, 3.4, 7, 11, 27, 5.5},
    {"masterArray_4_2", 32, 30, 64, 18, 3.3, 28, 16, 2.3, 4.5, 9, 11, 27, 7.9},
    {"masterArray_4_3", 38, 35, 57, 17, 3.0, 28, 15, 3.1, 4.8, 11, 12, 27, 6.1},
    {"masterArray_4_4", 34, 26, 60, 20, 1.4, 26, 15, 3.6, 7.1, 12, 12, 26, 7.0},
    {"masterArray_4_5", 39, 31, 58, 20, 2.2, 28, 13, 3.8, 5.8, 13, 11, 26, 6.4},
}};

// Cells of each code by row; columns are the codes 1 to 9.
using RowTable = std::array<std::array<int, 9>, ROWS>;

// Cells of each code by row over the whole catalogue.
inline constexpr RowTable ROW_TARGETS = {{
    {6029, 924, 0, 1, 78, 151, 1, 15, 1},
    {5651, 719, 23, 1, 525, 148, 1, 101, 31},
    {5400, 560, 320, 23, 548, 205, 39, 78, 27},
    {5049, 591, 438, 53, 670, 243, 27, 122, 7},
    {4833, 679, 350, 70, 870, 255, 7, 129, 7},
    {4536, 814, 438, 100, 853, 296, 40, 117, 6},
    {4341, 983, 504, 119, 810, 320, 42, 79, 2},
    {3830, 1436, 621, 120, 717, 353, 55, 64, 4},
    {3078, 2150, 993, 88, 467, 341, 77, 5, 1},
    {1628, 3228, 1968, 3, 18, 211, 138, 6, 0},
}};

// This equals the sum of the BONUS column in ROW_TARGETS (1 + 31 + 27 + 7 + 7 + 6 + 2 + 4 + 1 +
// 0), as rule 7 allows one bonus per grid. The two must change together.
inline constexpr int GRIDS_WITH_BONUS = 86;

inline ListProfile measureList(const Catalogue& catalogue, const std::vector<std::string>& list) {
    ListProfile p{};
    p.entries = static_cast<int>(list.size());
    std::set<std::string> distinct;
    // Entry 0 is not a played grid, so the means divide by one less than the size. The list A, B,
    // B, C has 4 entries, 3 played and 2 distinct. With entry 0 alone the divisor is 0, but the
    // loop that uses it does not run.
    const double played = static_cast<double>(list.size() - 1);
    for (std::size_t i = 1; i < list.size(); ++i) {
        distinct.insert(list[i]);
        const auto found = catalogue.grids.find(list[i]);
        // A name without a grid has already been counted in distinct and stays in the divisor, so
        // it lowers the means instead of dropping out of them.
        if (found == catalogue.grids.end()) {
            continue;
        }
        const GridFeatures f = featuresOf(found->second);
        // Adding each grid's share gives the mean directly. A grid that the list plays twice
        // weighs twice, unlike in measureRows, which takes each grid of the catalogue once.
        p.ground += f.counts[TileTypes::GROUND] / played;
        p.floor += f.counts[TileTypes::FLOOR] / played;
        p.slope += f.counts[TileTypes::SLOPE] / played;
        p.coin += f.counts[TileTypes::COIN] / played;
        p.spikeLeft += f.counts[TileTypes::SPIKE_LEFT] / played;
        p.spikeUp += f.counts[TileTypes::SPIKE_UP] / played;
        p.spikeDown += f.counts[TileTypes::SPIKE_DOWN] / played;
        p.bonusEntries += f.hasBonus ? 1 : 0;
        p.gapColumns += f.gapColumns / played;
        p.widestGap = std::max(p.widestGap, f.widestGap);
        p.ceilingColumns += f.ceilingColumns / played;
    }
    p.distinct = static_cast<int>(distinct.size());
    return p;
}

inline RowTable measureRows(const Catalogue& catalogue) {
    RowTable rows{};
    for (const auto& [name, grid] : catalogue.grids) {
        for (int r = 0; r < ROWS; ++r) {
            for (int c = 0; c < COLUMNS; ++c) {
                // Codes start at 1 and the table's columns at 0, hence the - 1. A full row of the
                // table adds up to 32 times the number of grids; each row of ROW_TARGETS adds up
                // to 7200, which is 225 grids.
                ++rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(at(grid, r, c) - 1)];
            }
        }
    }
    return rows;
}

// One measured figure beside its target; `tolerance` is the largest accepted distance.
struct Figure {
    std::string what;
    double measured;
    double target;
    double tolerance;
    // The 1e-9 absorbs rounding from sums of divided counts, so a figure exactly on its limit
    // still passes. With a tolerance of 0, whole counts must match exactly.
    bool ok() const { return std::fabs(measured - target) <= tolerance + 1e-9; }
};

// Tolerances: a mean per grid may miss its target by the larger of an absolute amount and a
// share of the target. Rare codes get a wider share because a single grid moves their mean.
inline double meanTolerance(double target, double absolute, double share) {
    // For GROUND with a target of 35 the share wins: max(2, 2.8) is 2.8. For SPIKE_UP with a
    // target of 0.9 the absolute amount wins: max(0.4, 0.18) is 0.4. A target of 0 therefore still
    // leaves some room.
    return std::max(absolute, share * target);
}

// The mean figures of a list, in the order of LIST_FIGURE_TOLERANCES.
inline std::array<double, 9> meanFigures(const ListProfile& p) {
    // Measured and target values both pass through here, so they stay paired in any order. The
    // name and tolerance come from the other table by index, and a different order here would
    // silently judge a figure by the wrong limits.
    return {p.ground,  p.floor,     p.slope,      p.coin,          p.spikeLeft,
            p.spikeUp, p.spikeDown, p.gapColumns, p.ceilingColumns};
}

struct FigureTolerance {
    const char* name;
    double absolute;
    double share;
};

// The share takes over once the target exceeds absolute / share: above 25 cells for GROUND and
// FLOOR, above 2 for SLOPE.
inline constexpr std::array<FigureTolerance, 9> LIST_FIGURE_TOLERANCES = {{
    {"GROUND", 2, 0.08},
    {"FLOOR", 2, 0.08},
    {"SLOPE", 0.4, 0.2},
    {"COIN", 2, 0.1},
    {"SPIKE_LEFT", 1, 0.1},
    {"SPIKE_UP", 0.4, 0.2},
    {"SPIKE_DOWN", 0.4, 0.2},
    {"gap columns", 0.8, 0.15},
    {"ceiling columns", 0.6, 0.2},
}};

inline std::vector<Figure> listFigures(const Catalogue& catalogue) {
    std::vector<Figure> figures;
    // The targets drive the loop, so a catalogue list whose name is not among them adds no figure.
    for (const auto& target : LIST_TARGETS) {
        const auto found =
            std::find_if(catalogue.lists.begin(), catalogue.lists.end(),
                         [&](const auto& entry) { return entry.first == target.name; });
        if (found == catalogue.lists.end()) {
            // A measured 0 against a target of 1 with no tolerance cannot pass, so a missing list
            // shows up as a single failed figure.
            figures.push_back({std::string(target.name) + " missing", 0, 1, 0});
            continue;
        }
        const ListProfile m = measureList(catalogue, found->second);
        const std::string n = target.name;
        figures.push_back({n + " entries", double(m.entries), double(target.entries), 0});
        figures.push_back({n + " distinct", double(m.distinct), double(target.distinct), 0});
        const auto measured = meanFigures(m);
        const auto wanted = meanFigures(target);
        for (std::size_t k = 0; k < LIST_FIGURE_TOLERANCES.size(); ++k) {
            const auto& t = LIST_FIGURE_TOLERANCES[k];
            figures.push_back({n + " " + t.name, measured[k], wanted[k],
                               meanTolerance(wanted[k], t.absolute, t.share)});
        }
        figures.push_back(
            {n + " entries with a BONUS", double(m.bonusEntries), double(target.bonusEntries), 0});
        // The widest gap is a maximum set by one grid, so it gets a fixed margin instead of a
        // share: a target of 22 accepts 20 to 24.
        figures.push_back({n + " widest gap", double(m.widestGap), double(target.widestGap), 2});
    }
    return figures;
}

// The names stand at the index of their code, so their order must follow the values in TileTypes.
// Codes from 0 to 9 are valid here; a larger one would read past the array.
inline const char* codeName(int code) {
    static constexpr std::array<const char*, CODES> NAMES = {
        "?",    "EMPTY",      "GROUND",   "FLOOR",      "SLOPE",
        "COIN", "SPIKE_LEFT", "SPIKE_UP", "SPIKE_DOWN", "BONUS"};
    return NAMES[static_cast<std::size_t>(code)];
}

// A row cell may miss its target by a quarter, or by 5 cells where the target is under 20,
// so that no code can go missing from a row.
inline double rowTolerance(double target) {
    // Both branches meet at 20, where a quarter is 5, so the limit does not jump. A target of 138
    // gives 34.5 and accepts counts from 104 to 172.
    return target < 20 ? 5 : 0.25 * target;
}

// The table is a parameter, so a caller can score the rows against targets other than the
// catalogue-wide ones.
inline std::vector<Figure> rowFigures(const Catalogue& catalogue,
                                      const RowTable& targets = ROW_TARGETS) {
    std::vector<Figure> figures;
    const auto rows = measureRows(catalogue);
    for (std::size_t r = 0; r < ROWS; ++r) {
        for (std::size_t k = 0; k < 9; ++k) {
            const double target = targets[r][k];
            figures.push_back({"row " + std::to_string(r) + " " + codeName(int(k) + 1),
                               double(rows[r][k]), target, rowTolerance(target)});
        }
    }
    return figures;
}

// Shares of cells that follow the habits of the layouts.
struct Habits {
    // A rise whose left neighbour is a SLOPE enters the total alone, so the four kinds below need
    // not add up to it. In the targets they make 2523 + 16 + 45 + 16 = 2600 of 2603.
    int risesTotal = 0;       // GROUND/FLOOR outside column 0 with a non-solid left neighbour
    int risesSpiked = 0;      // ... faced by SPIKE_LEFT
    int risesBare = 0;        // ... faced by air
    int risesSpikeUp = 0;     // ... faced by SPIKE_UP
    int risesSpikeDown = 0;   // ... faced by SPIKE_DOWN
    int slopes = 0;           // SLOPE cells
    int slopesContinued = 0;  // another SLOPE one down and one right
    int slopesOnFloor = 0;    // a FLOOR one down and one right
    int slopesOverGround = 0; // GROUND below
    int slopesUnderAir = 0;   // air or a coin above
    int longestSlope = 0;
    int bonuses = 0;
    int bonusesHigh = 0;    // in rows 1 and 2
    int bonusesOnFloor = 0; // directly on a FLOOR
    int coins = 0;
    int coinsOnFloor = 0;
    int coinsOnSlope = 0;
    int coinsOnCoin = 0;
    int coinsOverAir = 0;
    int longestCoinRun = 0;
    int mostCoinCells = 0;
    int tallestSpikeColumn = 0;
    int gridsWithGaps = 0;
    int gridsWithCeiling = 0;
    int firstColumnLow = 0;    // first standing surface of column 0 in rows 7 to 9
    int firstColumnPlain = 0;  // column 0 is air over a FLOOR in row 9
    int firstColumnOpen = 0;   // column 0 has no standing surface
    int firstColumnFloor8 = 0; // a FLOOR in row 8 over GROUND
    // Column 0 is air from top to bottom, row 9 included. This and the next counter split
    // firstColumnOpen in two, as their targets show: 19 + 5 = 24.
    int firstColumnAirOverGap = 0;
    // Column 0 has no standing surface but is not all air either, so it holds at least one
    // SPIKE_LEFT or SPIKE_DOWN.
    int firstColumnWallFaces = 0;
    std::array<int, 5> lastColumn{};  // row 9, rows 5-8, rows 1-4, row 0, air over a gap
    std::array<double, 4> airShare{}; // per planet, over the grids its lists play (printed only)
    // Names instead of a count, so a caller can tell which grids lack coins. PLAIN_GRID is left
    // out of it.
    std::set<std::string> coinless;
};

inline Habits measureHabits(const Catalogue& catalogue) {
    Habits h;
    for (const auto& [name, grid] : catalogue.grids) {
        int coinCells = 0;
        for (int r = 0; r < ROWS; ++r) {
            int coinRun = 0;
            for (int c = 0; c < COLUMNS; ++c) {
                const int code = at(grid, r, c);
                // Below the bottom row the code is 0, which matches no tile, so a coin or bonus in
                // row 9 is counted as resting on nothing and not as being over air.
                const int below = r + 1 < ROWS ? at(grid, r + 1, c) : 0;
                if (isSolid(code) && c > 0 && !isSolid(at(grid, r, c - 1))) {
                    ++h.risesTotal;
                    const int left = at(grid, r, c - 1);
                    h.risesSpiked += left == TileTypes::SPIKE_LEFT ? 1 : 0;
                    h.risesBare += isAir(left) ? 1 : 0;
                    h.risesSpikeUp += left == TileTypes::SPIKE_UP ? 1 : 0;
                    h.risesSpikeDown += left == TileTypes::SPIKE_DOWN ? 1 : 0;
                }
                if (code == TileTypes::SLOPE) {
                    ++h.slopes;
                    const int next = (r + 1 < ROWS && c + 1 < COLUMNS) ? at(grid, r + 1, c + 1) : 0;
                    h.slopesContinued += next == TileTypes::SLOPE ? 1 : 0;
                    h.slopesOnFloor += next == TileTypes::FLOOR ? 1 : 0;
                    h.slopesOverGround += below == TileTypes::GROUND ? 1 : 0;
                    const int above = r > 0 ? at(grid, r - 1, c) : TileTypes::EMPTY;
                    h.slopesUnderAir +=
                        (above == TileTypes::EMPTY || above == TileTypes::COIN) ? 1 : 0;
                    // Length is measured only from a ramp's upper-left end. Slopes at (2,3), (3,4)
                    // and (4,5) are walked once, from (2,3), and give 3.
                    if (r == 0 || c == 0 || at(grid, r - 1, c - 1) != TileTypes::SLOPE) {
                        int length = 1;
                        while (r + length < ROWS && c + length < COLUMNS &&
                               at(grid, r + length, c + length) == TileTypes::SLOPE) {
                            ++length;
                        }
                        h.longestSlope = std::max(h.longestSlope, length);
                    }
                }
                if (code == TileTypes::BONUS) {
                    ++h.bonuses;
                    h.bonusesHigh += (r == 1 || r == 2) ? 1 : 0;
                    h.bonusesOnFloor += below == TileTypes::FLOOR ? 1 : 0;
                }
                if (code == TileTypes::COIN) {
                    ++h.coins;
                    ++coinCells;
                    h.coinsOnFloor += below == TileTypes::FLOOR ? 1 : 0;
                    h.coinsOnSlope += below == TileTypes::SLOPE ? 1 : 0;
                    h.coinsOnCoin += below == TileTypes::COIN ? 1 : 0;
                    // A coin over another coin is left to coinsOnCoin, so the counters by what
                    // lies below do not overlap.
                    h.coinsOverAir +=
                        (below == TileTypes::EMPTY || below == TileTypes::BONUS) ? 1 : 0;
                    h.longestCoinRun = std::max(h.longestCoinRun, ++coinRun);
                } else {
                    coinRun = 0;
                }
                if (code == TileTypes::SPIKE_LEFT && (r == 0 || at(grid, r - 1, c) != code)) {
                    int height = 1;
                    while (r + height < ROWS && at(grid, r + height, c) == code) {
                        ++height;
                    }
                    h.tallestSpikeColumn = std::max(h.tallestSpikeColumn, height);
                }
            }
        }
        if (coinCells == 0 && name != GameStageData::PLAIN_GRID) {
            h.coinless.insert(name);
        }
        h.mostCoinCells = std::max(h.mostCoinCells, coinCells);
        const GridFeatures f = featuresOf(grid);
        h.gridsWithGaps += f.gapColumns > 0 ? 1 : 0;
        h.gridsWithCeiling += f.ceilingColumns > 0 ? 1 : 0;
        int first = -1;
        for (int r = 0; r < ROWS && first < 0; ++r) {
            if (isStanding(at(grid, r, 0))) {
                first = r;
            }
        }
        // With no standing surface first is -1 and fails this test. A plain start has first equal
        // to 9 and is counted as low too.
        h.firstColumnLow += first >= 7 ? 1 : 0;
        h.firstColumnOpen += first < 0 ? 1 : 0;
        h.firstColumnPlain +=
            first == ROWS - 1 && at(grid, ROWS - 1, 0) == TileTypes::FLOOR ? 1 : 0;
        h.firstColumnFloor8 +=
            at(grid, 8, 0) == TileTypes::FLOOR && at(grid, 9, 0) == TileTypes::GROUND ? 1 : 0;
        if (first < 0) {
            bool allAir = true;
            for (int r = 0; r < ROWS; ++r) {
                allAir = allAir && isAir(at(grid, r, 0));
            }
            h.firstColumnAirOverGap += allAir ? 1 : 0;
            h.firstColumnWallFaces += allAir ? 0 : 1;
        }
        ++h.lastColumn[static_cast<std::size_t>(lastColumnKind(grid))];
    }
    for (std::size_t planet = 0; planet < 4; ++planet) {
        double air = 0;
        double cells = 0;
        for (const auto& [listName, entries] : catalogue.lists) {
            // "masterArray_<planet>_<subLevel>"
            if (listName.size() < 14 || listName[12] != char('1' + planet)) {
                continue;
            }
            // Entry 0 is skipped as in measureList, and a grid played more than once adds its
            // cells each time.
            for (std::size_t i = 1; i < entries.size(); ++i) {
                const auto found = catalogue.grids.find(entries[i]);
                if (found == catalogue.grids.end()) {
                    continue;
                }
                for (const auto& row : found->second) {
                    for (auto code : row) {
                        air += isAir(code) ? 1 : 0;
                        cells += 1;
                    }
                }
            }
        }
        h.airShare[planet] = cells > 0 ? air / cells : 0;
    }
    return h;
}

inline std::vector<Figure> habitFigures(const Catalogue& catalogue) {
    const Habits h = measureHabits(catalogue);
    // A whole of 0 gives a share of 0, not a division by zero, so an empty catalogue yields plain
    // figures that can be compared.
    auto share = [](int part, int whole) { return whole > 0 ? double(part) / whole : 0.0; };
    // Targets are kept as the counts they come from, so 578 SLOPE and 5556 COIN cells match the
    // column sums of ROW_TARGETS. The two figures about coins count two per COIN cell: 150 means
    // 75 cells, and 2 * 5556 / 224 is about 49.6. That divisor is fixed and does not follow the
    // number of grids measured.
    return {
        {"rises faced with SPIKE_LEFT (share)", share(h.risesSpiked, h.risesTotal), 2523.0 / 2603,
         0.04},
        {"rises left bare (share)", share(h.risesBare, h.risesTotal), 16.0 / 2603, 0.03},
        {"SLOPE cells", double(h.slopes), 578, 120},
        {"ramps going on down-right (share)", share(h.slopesContinued, h.slopes), 373.0 / 578,
         0.15},
        {"ramps ending on FLOOR (share)", share(h.slopesOnFloor, h.slopes), 151.0 / 578, 0.15},
        {"SLOPE over GROUND (share)", share(h.slopesOverGround, h.slopes), 556.0 / 578, 0.05},
        {"SLOPE under air or coin (share)", share(h.slopesUnderAir, h.slopes), 574.0 / 578, 0.03},
        {"longest ramp", double(h.longestSlope), 7, 1},
        {"BONUS cells", double(h.bonuses), 86, 0},
        {"BONUS in rows 1 and 2", double(h.bonusesHigh), 58, 6},
        {"BONUS on a FLOOR", double(h.bonusesOnFloor), 64, 8},
        {"COIN cells", double(h.coins), 5556, 700},
        {"COIN on FLOOR (share)", share(h.coinsOnFloor, h.coins), 1842.0 / 5556, 0.08},
        {"COIN on SLOPE (share)", share(h.coinsOnSlope, h.coins), 494.0 / 5556, 0.05},
        {"COIN on COIN (share)", share(h.coinsOnCoin, h.coins), 1541.0 / 5556, 0.08},
        {"longest coin run", double(h.longestCoinRun), 24, 2},
        {"most coins in a grid", double(2 * h.mostCoinCells), 150, 20},
        {"tallest SPIKE_LEFT column", double(h.tallestSpikeColumn), 8, 1},
        {"grids with gaps in row 9", double(h.gridsWithGaps), 152, 20},
        {"grids with a ceiling", double(h.gridsWithCeiling), 98, 15},
        {"grids starting low (rows 7 to 9)", double(h.firstColumnLow), 197, 15},
        {"grids starting plain", double(h.firstColumnPlain), 104, 20},
        {"grids starting without a standing surface", double(h.firstColumnOpen), 24, 8},
        {"grids without coins", double(h.coinless.size()), 2, 0},
        {"rises faced with SPIKE_UP (share)", share(h.risesSpikeUp, h.risesTotal), 45.0 / 2603,
         0.02},
        {"rises faced with SPIKE_DOWN (share)", share(h.risesSpikeDown, h.risesTotal), 16.0 / 2603,
         0.02},
        {"COIN over air (share)", share(h.coinsOverAir, h.coins), 1516.0 / 5556, 0.08},
        {"coins per level grid (mean)", 2.0 * h.coins / 224.0, 2.0 * 5556 / 224, 8},
        {"grids starting with FLOOR in row 8 over GROUND", double(h.firstColumnFloor8), 55, 15},
        {"grids starting with an all-air column over a gap", double(h.firstColumnAirOverGap), 19,
         8},
        {"grids starting with the faces of a wall in column 1", double(h.firstColumnWallFaces), 5,
         4},
        {"grids ending with a surface in row 9", double(h.lastColumn[0]), 54, 20},
        {"grids ending with a surface in rows 5 to 8", double(h.lastColumn[1]), 87, 20},
        {"grids ending with a surface in rows 1 to 4", double(h.lastColumn[2]), 28, 15},
        {"grids ending under a ceiling", double(h.lastColumn[3]), 19, 10},
        {"grids ending with air over a gap", double(h.lastColumn[4]), 37, 15},
    };
}

// Where one list entry meets the next (and the last meets entry 1). Grids are not made to join,
// so these are printed for comparison, not held to a tolerance.
inline std::vector<Figure> seamFigures(const Catalogue& catalogue) {
    int seams = 0;
    int sameSurface = 0;
    int bareSeams = 0;
    int bareCells = 0;
    for (const auto& [listName, entries] : catalogue.lists) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // After the last entry play returns to entry 1, so entry 0 is only ever a left side. A
            // list of n entries has n seams, and the 393 expected below is the sum of the entries
            // in LIST_TARGETS.
            const std::size_t next = i + 1 < entries.size() ? i + 1 : 1;
            const auto left = catalogue.grids.find(entries[i]);
            const auto right = catalogue.grids.find(entries[next]);
            if (left == catalogue.grids.end() || right == catalogue.grids.end()) {
                continue;
            }
            ++seams;
            // Two edge columns that both lack a standing surface compare as -1 and -1, and so
            // count as keeping the row.
            sameSurface +=
                firstStandingRow(left->second, COLUMNS - 1) == firstStandingRow(right->second, 0)
                    ? 1
                    : 0;
            int bare = 0;
            for (int r = 0; r < ROWS; ++r) {
                // A bare cell is a solid face at the start of the right grid with no solid cell
                // before it. Whatever else ends the left grid counts as bare, spikes included.
                bare +=
                    isSolid(at(right->second, r, 0)) && !isSolid(at(left->second, r, COLUMNS - 1))
                        ? 1
                        : 0;
            }
            bareSeams += bare > 0 ? 1 : 0;
            bareCells += bare;
        }
    }
    return {
        {"seams", double(seams), 393, 0},
        {"seams keeping the surface row", double(sameSurface), 103, 0},
        {"seams with a bare face", double(bareSeams), 112, 0},
        {"bare face cells at seams", double(bareCells), 182, 0},
    };
}

inline bool printFigures(const char* title, const std::vector<Figure>& figures) {
    bool all = true;
    std::printf("%s\n", title);
    for (const auto& f : figures) {
        std::printf("  %-48s measured %9.2f  target %9.2f  +/- %7.2f  %s\n", f.what.c_str(),
                    f.measured, f.target, f.tolerance, f.ok() ? "ok" : "OUT");
        // The loop does not stop at the first miss, so the whole table is printed before the
        // verdict is returned. An empty list of figures returns true.
        all = all && f.ok();
    }
    return all;
}

} // namespace game::stage_check
