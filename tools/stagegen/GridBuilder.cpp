/*
 * Builds one random stage grid from a set of knobs, layer by layer. The terrain is first planned
 * as a surface row per column and then turned into cells; ceilings, platforms, spikes, the bonus
 * and coins follow, largely looking for cells that are still EMPTY. That makes the order of the
 * layers in build() matter, because a layer sees what the earlier ones left and has to fit around
 * it. A layer that finds no room mostly lays less than asked, so the finished grid is checked
 * against the rules and the caller has to count on getting none.
 */
#include "GridBuilder.hpp"

#include "src/engine/data/StageCatalogueMeasure.hpp"

#include "engine/constants/TileTypes.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace stagegen {

using game::TileTypes;
namespace check = game::stage_check;

// Both ends are included. An empty or single-value range gives low without a draw, which callers
// use when a piece fills all the room it has.
int GridBuilder::uniform(int low, int high) {
    if (high <= low) {
        return low;
    }
    return std::uniform_int_distribution<int>(low, high)(random_);
}

double GridBuilder::unit() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

// Does not check its arguments, so callers must stay inside the grid. cellAt() is the one to use
// for neighbours: outside the grid it returns 0, which is no tile code and so fails a comparison
// with EMPTY or FLOOR.
int& GridBuilder::cell(int row, int column) {
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

int GridBuilder::cellAt(int row, int column) const {
    if (row < 0 || row >= ROWS || column < 0 || column >= COLUMNS) {
        return 0;
    }
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// True when every cell of the box that lies inside the grid is EMPTY.
bool GridBuilder::emptyBox(int row0, int row1, int column0, int column1) const {
    // The box is clipped to the grid, so parts beyond the edge count as free and a platform may
    // sit close under the top.
    for (int r = std::max(0, row0); r <= std::min(ROWS - 1, row1); ++r) {
        for (int c = std::max(0, column0); c <= std::min(COLUMNS - 1, column1); ++c) {
            if (cellAt(r, c) != TileTypes::EMPTY) {
                return false;
            }
        }
    }
    return true;
}

// Surface rows 2 to 9, mostly low; a bias above 1 lifts the ground.
int GridBuilder::drawHeight(double bias) {
    // Entry i is the weight of row i + 2. The bias is raised to 7 for row 2 and to 0 for row 9, so
    // a bias of 1.35 makes row 2 about eight times as likely relative to row 9, and 0.7 makes it
    // about twelve times less likely.
    static constexpr std::array<double, 8> WEIGHTS = {1.0, 0.8, 1.1, 1.9, 2.4, 2.8, 5.0, 8.7};
    std::array<double, 8> weights{};
    double total = 0;
    for (std::size_t i = 0; i < WEIGHTS.size(); ++i) {
        weights[i] = WEIGHTS[i] * std::pow(bias, 7.0 - static_cast<double>(i));
        total += weights[i];
    }
    double pick = unit() * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        pick -= weights[i];
        if (pick <= 0) {
            return static_cast<int>(i) + 2;
        }
    }
    // Reached only if rounding leaves a trace of pick after the last weight.
    return 9;
}

int GridBuilder::countOf(int code) const {
    int n = 0;
    for (const auto& row : cells_) {
        n += static_cast<int>(std::count(row.begin(), row.end(), code));
    }
    return n;
}

// A gap counts as if its ground were in the bottom row, so ceilings and platforms leave the same
// room over a gap as over the lowest floor.
int GridBuilder::topOfBottom(int column) const {
    const int h = surface_[static_cast<std::size_t>(column)];
    return h == NO_GROUND ? ROWS - 1 : h;
}

// Plans the terrain from left to right without touching the cells: surface_ gets the row of the
// ground in each column or NO_GROUND, and slope_ marks the columns of ramps. Gap widths are drawn
// first and then spread between the stretches of ground. A smaller row number means higher ground
// throughout.
void GridBuilder::layTerrain(const GridKnobs& knobs) {
    surface_.fill(NO_GROUND);
    slope_.fill(false);
    pit_.fill(false);

    std::vector<int> gaps;
    int budget = knobs.gapColumns;
    // The demanded widest gap is set aside first and paid from the budget, so that the random
    // widths below cannot use up its columns.
    if (knobs.mustHaveWidestGap && knobs.maxGap > 0) {
        gaps.push_back(knobs.maxGap);
        budget -= knobs.maxGap;
    }
    while (budget > 0 && knobs.maxGap > 0) {
        // With 12 gap columns and maxGap 6 the widths are 3 to 6. With 28 columns and maxGap 16
        // the limit is 14 and the widths are 7 to 14. The last gap takes what is left of the
        // budget and may be narrower.
        const int widest = std::min(knobs.maxGap, std::max(9, knobs.gapColumns / 2));
        const int width = std::min(budget, uniform(std::max(1, widest / 2), widest));
        gaps.push_back(width);
        budget -= width;
    }
    // Gaps are taken from the back of the list, so without the shuffle the demanded widest gap
    // would come last.
    std::shuffle(gaps.begin(), gaps.end(), random_);
    // Some grids end over a gap, which leaves no rise behind it.
    int end = COLUMNS;
    // A Gap start needs a gap for itself, and a high end would write ground over the closing gap,
    // so both rule this out. A width of 6 sets end to 26, and the last loop over c leaves columns
    // 26 to 31 open.
    if (!gaps.empty() && knobs.start != StartKind::Gap && knobs.endHighRow == 0 && unit() < 0.14) {
        end = COLUMNS - gaps.back();
        gaps.pop_back();
    }

    int c = 0;
    int current = ROWS - 1;
    bool lastWasGap = false;
    // Both helpers move c along and stop at the right edge, so a run that is too wide is cut off
    // rather than written past the arrays.
    auto setRun = [&](int height, int width) {
        for (int i = 0; i < width && c < COLUMNS; ++i, ++c) {
            surface_[static_cast<std::size_t>(c)] = height;
        }
    };
    auto placeGap = [&](int width) {
        for (int i = 0; i < width && c < COLUMNS; ++i, ++c) {
            surface_[static_cast<std::size_t>(c)] = NO_GROUND;
        }
        lastWasGap = true;
    };

    // Each start sets current to the row it stands on, which the first segment after it is
    // measured from. Ceiling has the same ground as Plain; layCeiling() adds the difference.
    switch (knobs.start) {
    case StartKind::Plain:
    case StartKind::Ceiling:
        setRun(ROWS - 1, uniform(2, 6));
        break;
    case StartKind::Floor8:
        current = 8;
        setRun(8, uniform(2, 5));
        break;
    case StartKind::Row7:
        current = 7;
        setRun(7, uniform(2, 5));
        break;
    case StartKind::High:
        current = uniform(3, 6);
        setRun(current, uniform(2, 4));
        break;
    case StartKind::Gap:
        if (!gaps.empty()) {
            const int width = gaps.back();
            gaps.pop_back();
            placeGap(width);
        } else {
            placeGap(1);
        }
        break;
    case StartKind::WallFaces:
        // Leaves column 0 open so that the ground in column 1 shows a face to the left. This
        // column is not paid from the gap budget, and lastWasGap is cleared because ground follows
        // at once.
        placeGap(1);
        lastWasGap = false;
        current = uniform(4, 7);
        setRun(current, uniform(2, 4));
        break;
    }
    if (knobs.start != StartKind::Gap) {
        lastWasGap = false;
    }

    // Each pass lays either one gap or one stretch of ground, perhaps with a ramp before it, and
    // moves c on by at least one column.
    while (c < end) {
        const int columnsLeft = end - c;
        int gapColumnsLeft = 0;
        for (int g : gaps) {
            gapColumnsLeft += g;
        }
        // Estimates how many stretches of ground still fit. With 20 columns left, 6 of them for
        // two gaps, and stretches of 2 to 6 columns, it is 14 / 4 = 3.5, so the next gap comes now
        // with chance 2 / 3.5, about 0.57.
        const double segmentsLeft = std::max(
            1.0, (columnsLeft - gapColumnsLeft) / (0.5 * (knobs.segmentMin + knobs.segmentMax)));
        // A gap is not placed right behind another one, since two side by side would count as one
        // wider gap. Once the columns left barely cover the waiting gaps, the next one is placed
        // without a draw.
        if (!lastWasGap && !gaps.empty() && c > 0 &&
            (unit() < static_cast<double>(gaps.size()) / segmentsLeft ||
             columnsLeft <= gapColumnsLeft + 1)) {
            const int width = gaps.back();
            gaps.pop_back();
            placeGap(width);
            current = ROWS - 1;
            continue;
        }
        const bool afterGap = lastWasGap;
        lastWasGap = false;
        int next = drawHeight(knobs.heightBias);
        const int base = afterGap ? ROWS - 1 : current;
        // Limits the climb and leaves drops free. From row 8 with maxRise 3, a drawn row 2 becomes
        // row 5. Behind a gap the climb is measured from the bottom row.
        next = std::max(next, base - knobs.maxRise);
        // Ramps come down from high ground more often than from low ground.
        static constexpr std::array<double, ROWS> RAMP_BY_ROW = {1.0, 1.8, 1.8, 1.8,  1.2,
                                                                 1.2, 1.0, 0.7, 0.35, 0.35};
        const double rampChance = RAMP_BY_ROW[static_cast<std::size_t>(current)] * knobs.rampChance;
        // Ramps only lead down, so they need a lower next height, and there must be ground in
        // front rather than a gap.
        if (!afterGap && next > current && unit() < rampChance) {
            // A ramp falling one row per column from the current surface.
            const int length = std::min({next - current, 7, end - c});
            // From row 4 to row 7 the ramp takes three columns with surfaces 4, 5 and 6, and the
            // flat run goes on at row 7.
            for (int i = 0; i < length; ++i, ++c) {
                surface_[static_cast<std::size_t>(c)] = current + i;
                slope_[static_cast<std::size_t>(c)] = true;
            }
            // A ramp cut short by its length limit or by end has not reached the drawn height, so
            // the run continues from where the ramp stops.
            next = current + length;
            if (next > ROWS - 1) {
                next = ROWS - 1;
            }
        }
        setRun(next, std::min(end - c, uniform(knobs.segmentMin, knobs.segmentMax)));
        current = next;
    }
    while (c < COLUMNS) {
        surface_[static_cast<std::size_t>(c++)] = NO_GROUND;
    }
    // Overwrites the last one to four columns whatever was planned there. The slope marks are
    // cleared too, or fillTerrain() could turn this raised ground into a ramp.
    if (knobs.endHighRow > 0) {
        for (int i = COLUMNS - uniform(1, 4); i < COLUMNS; ++i) {
            surface_[static_cast<std::size_t>(i)] = knobs.endHighRow;
            slope_[static_cast<std::size_t>(i)] = false;
        }
    }
}

void GridBuilder::fillTerrain() {
    for (auto& row : cells_) {
        row.fill(TileTypes::EMPTY);
    }
    // Goes from left to right because the ramp test reads the finished column on the left.
    for (int c = 0; c < COLUMNS; ++c) {
        const int h = surface_[static_cast<std::size_t>(c)];
        if (h == NO_GROUND) {
            continue;
        }
        // A ramp needs solid ground on its left; where it has none it is plain floor.
        const bool slope =
            slope_[static_cast<std::size_t>(c)] && c > 0 && check::isSolid(cellAt(h, c - 1));
        // Written back so that slope_ agrees with the cells where a planned ramp became floor.
        slope_[static_cast<std::size_t>(c)] = slope;
        cell(h, c) = slope ? TileTypes::SLOPE : TileTypes::FLOOR;
        for (int r = h + 1; r < ROWS; ++r) {
            cell(r, c) = TileTypes::GROUND;
        }
    }
}

// Fills whole gaps with standing spikes in the bottom row. The count is passed by reference, and
// what remains goes to laySpikeUps(). With 6 spikes, gaps of 4 and then 3 columns can give one pit
// of 4 and leave 2, since the second no longer fits.
void GridBuilder::laySpikePits(const GridKnobs& knobs, int& spikeUpsLeft) {
    int c = 0;
    while (c < COLUMNS && spikeUpsLeft > 0) {
        if (surface_[static_cast<std::size_t>(c)] != NO_GROUND) {
            ++c;
            continue;
        }
        int end = c;
        while (end < COLUMNS && surface_[static_cast<std::size_t>(end)] == NO_GROUND) {
            ++end;
        }
        const int width = end - c;
        // A pit has ground behind it, is 2 to 8 columns wide and is either filled completely or
        // left alone.
        if (end < COLUMNS && width >= 2 && width <= 8 && width <= spikeUpsLeft &&
            unit() < knobs.pitChance) {
            for (int i = c; i < end; ++i) {
                cell(ROWS - 1, i) = TileTypes::SPIKE_UP;
                pit_[static_cast<std::size_t>(i)] = true;
            }
            spikeUpsLeft -= width;
        }
        c = end;
    }
}

// Hangs pieces of solid ceiling from row 0 and records their depth per column, which
// layRowZeroFacts() reads later. After 12 tries it stops with whatever was laid.
void GridBuilder::layCeiling(const GridKnobs& knobs) {
    ceilingDepth_.fill(0);
    int left = knobs.ceilingColumns;
    int tries = 0;
    bool first = knobs.start == StartKind::Ceiling;
    while (left > 0 && tries++ < 12) {
        const int width = std::min(left, uniform(3, 16));
        // Other pieces begin at column 1 or later, which keeps column 0 free for the one layout
        // that starts under a ceiling. A quarter of them end flush with the right edge.
        const int start = first ? 0 : unit() < 0.25 ? COLUMNS - width : uniform(1, COLUMNS - width);
        bool clear = true;
        // Keeps two columns without ceiling between pieces, so that they do not merge into one.
        for (int c = std::max(0, start - 2); c < std::min(COLUMNS, start + width + 2); ++c) {
            clear = clear && ceilingDepth_[static_cast<std::size_t>(c)] == 0;
        }
        if (!clear) {
            continue;
        }
        first = false;
        int depth = uniform(std::max(1, knobs.ceilingDepthMax - 2), knobs.ceilingDepthMax);
        int run = 0;
        for (int c = start; c < start + width; ++c) {
            // run starts at 0, so the first column draws at once. A draw of 1 to 4 then holds the
            // depth for 2 to 5 columns, as the column that draws is not counted.
            if (run-- <= 0) {
                depth = uniform(std::max(1, knobs.ceilingDepthMax - 2), knobs.ceilingDepthMax);
                run = uniform(1, 4);
            }
            // Keep at least three rows open above the ground or the gap.
            const int room = topOfBottom(c) - 3;
            // Ground at row 9 allows a depth of 6, which leaves rows 6 to 8 open; ground at row 3
            // or higher allows none and the column is skipped.
            const int d = std::min(depth, room);
            if (d < 1) {
                continue;
            }
            bool open = true;
            for (int r = 0; r < d; ++r) {
                open = open && cellAt(r, c) == TileTypes::EMPTY;
            }
            if (!open) {
                continue;
            }
            ceilingDepth_[static_cast<std::size_t>(c)] = d;
            for (int r = 0; r < d; ++r) {
                cell(r, c) = TileTypes::GROUND;
            }
            // Counts only columns that were really covered, so skipped ones remain for a later
            // piece.
            --left;
        }
    }
}

// Gives each platform 20 tries at a random size and place and drops it without notice when none
// fits, so a crowded grid has fewer than asked.
void GridBuilder::layPlatforms(const GridKnobs& knobs) {
    for (int i = 0; i < knobs.platforms; ++i) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int width = uniform(2, 6);
            const int thickness = uniform(0, 2);
            static constexpr std::array<double, 7> PLATFORM_ROWS = {0.15, 0.6, 1.0, 0.6,
                                                                    1.2,  1.2, 1.0};
            const int row = 1 + static_cast<int>(std::discrete_distribution<int>(
                                    PLATFORM_ROWS.begin(), PLATFORM_ROWS.end())(random_));
            // Leaves at least one column free at both sides: a width of 6 starts at column 25 at
            // the latest and ends at column 30.
            const int start = uniform(1, COLUMNS - width - 1);
            if (row + thickness + 2 > ROWS - 1) {
                continue;
            }
            // Asks for two free rows above and below and one free column on each side, which keeps
            // platforms apart from the ground, the ceiling and each other.
            if (!emptyBox(row - 2, row + thickness + 2, start - 1, start + width)) {
                continue;
            }
            bool room = true;
            for (int c = start; c < start + width; ++c) {
                // A platform at row 4 with thickness 1 ends in row 5, so the ground must be at row
                // 8 or lower and rows 6 and 7 stay open.
                room = room && row + thickness + 3 <= topOfBottom(c);
            }
            if (!room) {
                continue;
            }
            for (int c = start; c < start + width; ++c) {
                cell(row, c) = TileTypes::FLOOR;
                for (int r = row + 1; r <= row + thickness; ++r) {
                    cell(r, c) = TileTypes::GROUND;
                }
            }
            break;
        }
    }
}

// Spreads the remaining standing spikes in small clusters over floors with two free cells above.
// All places are listed first and then visited in a weighted random order until the count is used
// up.
void GridBuilder::laySpikeUps(int count) {
    std::vector<std::pair<int, int>> spots; // row and column of a FLOOR that may carry spikes
    for (int c = 0; c < COLUMNS; ++c) {
        for (int r = 2; r < ROWS; ++r) {
            if (cellAt(r, c) == TileTypes::FLOOR && cellAt(r - 1, c) == TileTypes::EMPTY &&
                cellAt(r - 2, c) == TileTypes::EMPTY) {
                spots.emplace_back(r, c);
            }
        }
    }
    // Standing spikes favour some heights of ground over others: a weighted shuffle.
    static constexpr std::array<double, ROWS> WEIGHT_BY_FLOOR_ROW = {
        0, 0, 0.003, 0.068, 0.054, 0.021, 0.06, 0.055, 0.055, 0.06};
    std::vector<std::pair<double, std::pair<int, int>>> order;
    for (const auto& spot : spots) {
        const double weight = WEIGHT_BY_FLOOR_ROW[static_cast<std::size_t>(spot.first)];
        // The smaller the key, the earlier the turn, and a larger weight makes it smaller. For a
        // draw of 0.5, row 3 gets about 10 and row 2 about 231, so high platforms are nearly
        // always last. The lower bound keeps the logarithm finite when unit() gives 0.
        order.emplace_back(-std::log(std::max(1e-12, unit())) / weight, spot);
    }
    std::sort(order.begin(), order.end());
    for (const auto& [rank, spot] : order) {
        const auto [r, c] = spot;
        if (count <= 0) {
            break;
        }
        const int cluster = std::min(count, r == ROWS - 1 ? uniform(2, 5) : uniform(1, 3));
        const bool sunk = r == ROWS - 1 && unit() < 0.3; // sunk into the bottom row
        for (int i = 0; i < cluster; ++i) {
            const int column = c + i;
            // The list was made before any spike was laid, so each cell is tested again. The test
            // also ends a cluster at a change of height and at the right edge, where cellAt()
            // gives 0.
            if (cellAt(r, column) != TileTypes::FLOOR ||
                cellAt(r - 1, column) != TileTypes::EMPTY) {
                break;
            }
            if (sunk) {
                cell(r, column) = TileTypes::SPIKE_UP;
            } else {
                // The floor under a spike becomes GROUND, so later steps that look for FLOOR do
                // not take it for a walkway.
                cell(r, column) = TileTypes::GROUND;
                cell(r - 1, column) = TileTypes::SPIKE_UP;
            }
            --count;
        }
    }
}

void GridBuilder::laySpikeDowns(int count) {
    std::vector<std::pair<int, int>> spots; // an EMPTY cell under a solid one, room below
    for (int c = 0; c < COLUMNS; ++c) {
        for (int r = 1; r < ROWS - 2; ++r) {
            const int above = cellAt(r - 1, c);
            // The cell under the spike must be free and the one below that neither solid nor a
            // standing spike, so a passage is not closed from both sides.
            if (cellAt(r, c) == TileTypes::EMPTY && (check::isSolid(above)) &&
                cellAt(r + 1, c) == TileTypes::EMPTY && !check::isSolid(cellAt(r + 2, c)) &&
                cellAt(r + 2, c) != TileTypes::SPIKE_UP) {
                spots.emplace_back(r, c);
            }
        }
    }
    std::shuffle(spots.begin(), spots.end(), random_);
    for (const auto& [r, c] : spots) {
        if (count <= 0) {
            break;
        }
        // A run from an earlier place may have filled this one already.
        if (cellAt(r, c) != TileTypes::EMPTY) {
            continue;
        }
        cell(r, c) = TileTypes::SPIKE_DOWN;
        --count;
        // Hanging spikes come in rows along the underside.
        for (int column = c + 1; count > 0 && column < COLUMNS && unit() < 0.6; ++column) {
            // Each further spike follows with chance 0.6, so three more come with chance about
            // 0.22. The run ends where the underside changes height or the room below is taken.
            if (cellAt(r, column) != TileTypes::EMPTY || !check::isSolid(cellAt(r - 1, column)) ||
                cellAt(r + 1, column) != TileTypes::EMPTY) {
                break;
            }
            cell(r, column) = TileTypes::SPIKE_DOWN;
            --count;
        }
    }
}

void GridBuilder::layBridgeSpikes(int count) {
    // Under a one-row floor over the bottom row, out of the pet's way.
    for (int c = 0; c < COLUMNS && count > 0; ++c) {
        // A spiked face on the left must keep the solid cell it faces.
        const bool leftHolds = c == 0 || check::isSolid(cellAt(ROWS - 1, c - 1));
        if (cellAt(ROWS - 2, c) == TileTypes::FLOOR && cellAt(ROWS - 1, c) == TileTypes::GROUND &&
            leftHolds && unit() < 0.3) {
            cell(ROWS - 1, c) = TileTypes::SPIKE_DOWN;
            --count;
        }
    }
}

// Places the features that single named layouts need in row 0. Where no column suits, nothing or
// less is laid and no error is given; keepsNamedFacts() then refuses the grid.
void GridBuilder::layRowZeroFacts(const GridKnobs& knobs) {
    if (knobs.rowZeroSpikeDowns > 0) {
        std::vector<int> open;
        for (int c = 0; c < COLUMNS; ++c) {
            if (cellAt(0, c) == TileTypes::EMPTY && cellAt(1, c) == TileTypes::EMPTY &&
                !check::isSolid(cellAt(2, c))) {
                open.push_back(c);
            }
        }
        // A band of hanging spikes from the sky, in a few long runs.
        const int start =
            open.empty() ? 0 : uniform(0, std::max(0, int(open.size()) - knobs.rowZeroSpikeDowns));
        // With 20 open columns and 15 spikes the band starts at one of the first six. It counts
        // through the open columns only, so a ceiling in between splits it into runs.
        for (int i = 0; i < knobs.rowZeroSpikeDowns && start + i < int(open.size()); ++i) {
            cell(0, open[static_cast<std::size_t>(start + i)]) = TileTypes::SPIKE_DOWN;
        }
    }
    if (knobs.rowZeroSpikeUp) {
        for (int c = 1; c < COLUMNS; ++c) {
            // The spike replaces the top cell of a ceiling, so a depth of two leaves GROUND
            // beneath it in row 1.
            if (ceilingDepth_[static_cast<std::size_t>(c)] >= 2) {
                cell(0, c) = TileTypes::SPIKE_UP;
                break;
            }
        }
    }
    if (knobs.rowZeroSlope) {
        for (int c = 1; c < COLUMNS; ++c) {
            // The slope takes the first free column behind a ceiling, whose depth of two gives
            // both new cells a solid neighbour on the left. Ground no higher than row 5 leaves
            // space under it.
            if (ceilingDepth_[static_cast<std::size_t>(c - 1)] >= 2 &&
                ceilingDepth_[static_cast<std::size_t>(c)] == 0 &&
                cellAt(0, c) == TileTypes::EMPTY && cellAt(1, c) == TileTypes::EMPTY &&
                topOfBottom(c) >= 5) {
                cell(0, c) = TileTypes::SLOPE;
                cell(1, c) = TileTypes::GROUND;
                break;
            }
        }
    }
}

// Puts SPIKE_LEFT in the EMPTY cell left of nearly every solid face; about 7 in 1000 stay bare. It
// has to run after the solid layers and the other spikes, so that it sees the final faces, and
// before the bonus and the coins, which would otherwise take these cells.
void GridBuilder::faceRises() {
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 1; c < COLUMNS; ++c) {
            if (check::isSolid(cellAt(r, c)) && cellAt(r, c - 1) == TileTypes::EMPTY &&
                unit() < 0.993) {
                cell(r, c - 1) = TileTypes::SPIKE_LEFT;
            }
        }
    }
}

void GridBuilder::layGapCoins(int count) {
    // A short run along the bottom of one gap, lining the way down.
    std::vector<std::pair<int, int>> gaps; // first column and width
    for (int c = 0; c < COLUMNS;) {
        int end = c;
        // A column counts as a gap when its two lowest cells are EMPTY, so spike pits are left
        // out.
        while (end < COLUMNS && cellAt(ROWS - 1, end) == TileTypes::EMPTY &&
               cellAt(ROWS - 2, end) == TileTypes::EMPTY) {
            ++end;
        }
        if (end > c) {
            gaps.emplace_back(c, end - c);
        }
        c = end + 1;
    }
    if (gaps.empty() || count <= 0) {
        return;
    }
    const auto [first, width] = gaps[static_cast<std::size_t>(uniform(0, int(gaps.size()) - 1))];
    const int length = std::min(count, width);
    // In a gap of 6 columns a run of 3 starts 0 to 3 columns in, so it stays inside the gap.
    const int start = first + uniform(0, width - length);
    for (int c = start; c < start + length; ++c) {
        cell(ROWS - 1, c) = TileTypes::COIN;
    }
}

// Lays up to count coins: first the long run if one is asked for, then random patterns. place() is
// the single way in: it takes EMPTY cells only, refuses the bottom row and counts down, so
// patterns may overlap without being counted twice.
void GridBuilder::layCoins(int count, int longRun) {
    auto place = [&](int r, int c) {
        if (count > 0 && cellAt(r, c) == TileTypes::EMPTY && r >= 0 && r < ROWS - 1) {
            cell(r, c) = TileTypes::COIN;
            --count;
            return true;
        }
        return false;
    };
    // The run goes down only when one whole stretch is clear, so 40 misses leave the grid without
    // it.
    for (int attempt = 0; attempt < 40 && longRun > 0 && count >= longRun; ++attempt) {
        const int r = uniform(1, 8);
        const int c = uniform(0, COLUMNS - longRun);
        bool clear = true;
        for (int column = c; column < c + longRun && clear; ++column) {
            clear = cellAt(r, column) == TileTypes::EMPTY &&
                    cellAt(r + 1, column) != TileTypes::SPIKE_UP;
        }
        if (clear) {
            for (int column = c; column < c + longRun; ++column) {
                place(r, column);
            }
            break;
        }
    }
    // About 55% of the tries follow a walkway, 13% line a ramp and 32% hang in the air. A try may
    // place nothing, so the limit of 300 ends the search in a crowded grid with coins left over.
    for (int attempt = 0; attempt < 300 && count > 0; ++attempt) {
        const double kind = unit();
        if (kind < 0.55) {
            // Along a walkway, sometimes stacked.
            const int c = uniform(0, COLUMNS - 1);
            int h = -1;
            // Finds the topmost floor with a free cell above it, so a platform is chosen before
            // the ground below it.
            for (int r = 1; r < ROWS; ++r) {
                if (cellAt(r, c) == TileTypes::FLOOR && cellAt(r - 1, c) == TileTypes::EMPTY) {
                    h = r;
                    break;
                }
            }
            if (h < 0) {
                continue;
            }
            const int length = unit() < 0.1 ? uniform(10, 24) : uniform(2, 10);
            const int stack = unit() < 0.4 ? uniform(2, 3) : 1;
            for (int column = c; column < std::min(COLUMNS, c + length); ++column) {
                if (cellAt(h, column) != TileTypes::FLOOR) {
                    break;
                }
                // Stacks upward and stops at the first taken cell, so no coin ends up beyond an
                // obstacle. Row 0 is left out.
                for (int k = 1; k <= stack && h - k >= 1; ++k) {
                    if (!place(h - k, column)) {
                        break;
                    }
                }
            }
        } else if (kind < 0.68) {
            // Lining a ramp.
            std::vector<std::pair<int, int>> starts;
            for (int r = 1; r < ROWS; ++r) {
                for (int c = 1; c < COLUMNS; ++c) {
                    // The first cell of a ramp is a SLOPE with no other SLOPE up and to its left.
                    // From there the coins follow the diagonal, one row above each ramp cell.
                    if (cellAt(r, c) == TileTypes::SLOPE &&
                        cellAt(r - 1, c - 1) != TileTypes::SLOPE) {
                        starts.emplace_back(r, c);
                    }
                }
            }
            if (starts.empty()) {
                continue;
            }
            const auto [r, c] =
                starts[static_cast<std::size_t>(uniform(0, int(starts.size()) - 1))];
            for (int i = 0;
                 r + i < ROWS && c + i < COLUMNS && cellAt(r + i, c + i) == TileTypes::SLOPE; ++i) {
                place(r + i - 1, c + i);
            }
        } else {
            // A line or a small block in the air.
            static constexpr std::array<double, 9> ROW_WEIGHTS = {0.3, 1.1, 1.8, 2.4, 3.0,
                                                                  2.8, 2.4, 1.8, 0.7};
            const bool long_ = unit() < 0.08;
            const int r = long_ ? uniform(3, 5)
                                : static_cast<int>(std::discrete_distribution<int>(
                                      ROW_WEIGHTS.begin(), ROW_WEIGHTS.end())(random_));
            const int length = long_ ? uniform(16, 24) : uniform(3, 12);
            const int c = uniform(0, COLUMNS - std::min(length, COLUMNS - 3));
            const int stack = unit() < 0.35 ? 2 : 1;
            for (int column = c; column < std::min(COLUMNS, c + length); ++column) {
                // The line ends where something other than air or a coin is right below, which
                // sets it apart from coins lying on a walkway.
                const int below = cellAt(r + 1, column);
                if (below != TileTypes::EMPTY && below != TileTypes::COIN) {
                    break;
                }
                if (!place(r, column)) {
                    break;
                }
                if (stack == 2 && r > 1) {
                    place(r - 1, column);
                }
            }
        }
    }
}

// Returns true without any change when no bonus is wanted, and false only when a wanted one has no
// place. It runs before the coins so that they cannot take the best cells.
bool GridBuilder::layBonus(const GridKnobs& knobs) {
    if (!knobs.bonus) {
        return true;
    }
    std::vector<std::pair<int, int>> spots;
    // Clears spots on each call, so in a chain of || the list belongs to the first search that
    // found something.
    auto collect = [&](int rowLow, int rowHigh, bool onFloor) {
        spots.clear();
        for (int r = rowLow; r <= rowHigh; ++r) {
            for (int c = 0; c < COLUMNS; ++c) {
                if (cellAt(r, c) == TileTypes::EMPTY &&
                    (!onFloor || cellAt(r + 1, c) == TileTypes::FLOOR)) {
                    spots.emplace_back(r, c);
                }
            }
        }
        return !spots.empty();
    };
    bool found = false;
    if (knobs.bonusInRowZero) {
        found = collect(0, 0, false);
    } else {
        const double pick = unit();
        // Bonuses stand high: rows 1 and 2 mostly, otherwise the middle rows.
        if (pick < 0.15) {
            found = collect(3, 7, false) || collect(1, 8, false);
        } else {
            // Draws from 0.15 up to 0.7 try rows 1 and 2 first, on a floor and then anywhere. The
            // rest, and those that fail, go on to rows 3 to 6 and at last to rows 1 to 8.
            found = (pick < 0.7 && (collect(1, 2, true) || collect(1, 2, false))) ||
                    collect(3, 6, true) || collect(3, 6, false) || collect(1, 8, true) ||
                    collect(1, 8, false);
        }
    }
    if (!found) {
        return false;
    }
    const auto [r, c] = spots[static_cast<std::size_t>(uniform(0, int(spots.size()) - 1))];
    cell(r, c) = TileTypes::BONUS;
    return true;
}

// Returns nothing when the bonus has no place or the finished grid fails a check. fillPools() then
// draws new knobs, so a refusal costs one attempt.
std::optional<Grid> GridBuilder::build(const GridKnobs& knobs) {
    layTerrain(knobs);
    fillTerrain();
    int spikeUpsLeft = knobs.spikeUps;
    laySpikePits(knobs, spikeUpsLeft);
    layCeiling(knobs);
    layPlatforms(knobs);
    laySpikeUps(spikeUpsLeft);
    laySpikeDowns(knobs.spikeDowns);
    layRowZeroFacts(knobs);
    faceRises();
    if (!layBonus(knobs)) {
        return std::nullopt;
    }
    layBridgeSpikes(knobs.bridgeSpikes);
    // layGapCoins() does not report how many coins it laid, so they are counted. With 20 coins
    // wanted and 3 in a gap, layCoins() gets 17.
    const int coinsBefore = countOf(TileTypes::COIN);
    layGapCoins(std::min(knobs.gapCoinCells, knobs.coinCells));
    layCoins(knobs.coinCells - (countOf(TileTypes::COIN) - coinsBefore), knobs.longCoinRun);

    Grid grid{};
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLUMNS; ++c) {
            grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                static_cast<std::uint8_t>(cellAt(r, c));
        }
    }
    // The layers only keep their own local rules, so the grid as a whole is tested here. The
    // slower flight check is left to CatalogueGenerator, which runs it on chosen grids.
    if (!check::ruleViolations(grid).empty() || !check::hasWayThrough(grid)) {
        return std::nullopt;
    }
    return grid;
}

} // namespace stagegen
