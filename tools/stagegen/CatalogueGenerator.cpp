/*
 * Builds the whole stage catalogue from the fixed stage lists and their target figures. run()
 * drives the steps in an order they depend on: names are grouped into layouts, gap caps and
 * bonuses are settled per layout, a pool of random grids is built for each layout, and one grid
 * per pool is then chosen against the targets. Most steps read and extend layouts_, and the choice
 * works on running sums that must match the chosen candidates at all times. The chosen grids reach
 * catalogue_ at the very end, after the flight check and the test for duplicates.
 */
#include "CatalogueGenerator.hpp"

#include "BonusPlanner.hpp"

#include "src/engine/data/PetFlightCheck.hpp"

#include "engine/constants/TileTypes.hpp"
#include "engine/data/GameStageTables.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace stagegen {

namespace check = game::stage_check;
using game::TileTypes;

namespace {

constexpr std::string_view PLAIN = game::GameStageData::PLAIN_GRID;

// Layouts that stand under two names.
const std::array<std::pair<const char*, const char*>, 5> TWINS = {{
    {"level_1_3_1", "level_1_3_2"},
    {"level_1_4_4", "level_1_4_5"},
    {"lvl_3_6", "lvl_3_7"},
    {"lvl_3_4", "lvl_4_4"},
    {"lvl_1_13", "lvl_4_5"},
}};

// The nine means come in the order of Candidate::figures. collectLayouts() and objective() match
// the two by index, so the order must stay the same on both sides.
std::array<double, 9> targetFigures(const check::ListProfile& p) {
    return check::meanFigures(p);
}

bool hasName(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// FLOOR along the bottom row and EMPTY above it. choose() counts this grid into the sums as a
// fixed part, and makeDistinct() keeps layouts from repeating it.
Grid plainGrid() {
    Grid grid{};
    for (auto& row : grid) {
        row.fill(TileTypes::EMPTY);
    }
    grid[9].fill(TileTypes::FLOOR);
    return grid;
}

} // namespace

// The position of a list in lists_ is also its index into LIST_TARGETS, so both tables must keep
// the same order. random_ feeds the draws of this class, so adding, dropping or reordering a draw
// changes the catalogue that a given seed yields.
CatalogueGenerator::CatalogueGenerator(Options options) : options_(options), random_(options.seed) {
    for (const auto& list : game::stage_tables::STAGE_LISTS) {
        std::vector<std::string> entries(list.entries.begin(), list.entries.end());
        lists_.emplace_back(std::string(list.name), std::move(entries));
    }
}

// Groups the played names into layouts and gives each layout the mean target profile of the
// entries that play it. An entry counts as often as it occurs: a layout played twice by list 0 and
// once by list 2 has entries {0, 0, 2}, and its profile is (2 * t0 + t2) / 3.
void CatalogueGenerator::collectLayouts() {
    std::map<std::string, std::size_t> layoutOf;
    // Returns the index of the layout for a name and adds the layout on first sight. It hands out
    // an index, not a reference, because a later push_back may move the elements of layouts_.
    auto layoutFor = [&](const std::string& name) {
        const auto found = layoutOf.find(name);
        if (found != layoutOf.end()) {
            return found->second;
        }
        Layout layout;
        layout.names.push_back(name);
        // A pair is found by its first name alone. Asked for a second name that is not yet in
        // layoutOf, this would open a separate layout, which is why the pairs are entered before
        // any list is read.
        for (const auto& [first, second] : TWINS) {
            if (name == first) {
                layout.names.emplace_back(second);
            }
        }
        layouts_.push_back(layout);
        for (const auto& n : layouts_.back().names) {
            layoutOf[n] = layouts_.size() - 1;
        }
        return layouts_.size() - 1;
    };
    // Twins first, so the first name of each pair owns the layout.
    for (const auto& [first, second] : TWINS) {
        layoutFor(first);
    }
    for (std::size_t l = 0; l < lists_.size(); ++l) {
        const auto& entries = lists_[l].second;
        // Starts at 1 because entry 0 is not a played entry. The outer loop runs in list order, so
        // entries.front() ends up as the first list that plays the layout; planGaps() relies on
        // that.
        for (std::size_t i = 1; i < entries.size(); ++i) {
            layouts_[layoutFor(entries[i])].entries.push_back(static_cast<int>(l));
        }
    }
    for (auto& layout : layouts_) {
        std::array<double, FIGURES> sum{};
        for (int l : layout.entries) {
            const auto target = targetFigures(check::LIST_TARGETS[static_cast<std::size_t>(l)]);
            for (int k = 0; k < FIGURES; ++k) {
                sum[static_cast<std::size_t>(k)] += target[static_cast<std::size_t>(k)];
            }
        }
        // A plain mean over the entries. It needs at least one entry, so a twin's first name
        // depends on some list playing one of its two names.
        for (int k = 0; k < FIGURES; ++k) {
            layout.profile[static_cast<std::size_t>(k)] =
                sum[static_cast<std::size_t>(k)] / static_cast<double>(layout.entries.size());
        }
    }
}

// Sets how wide a gap each layout may have and which layouts must reach that width. The cap is the
// smallest widest gap among the lists playing the layout, since a wider one would break the
// strictest list. A layout shared by lists with widest gaps 6 and 9 gets cap 6, so it can carry
// the first list but not the second.
void CatalogueGenerator::planGaps() {
    for (auto& layout : layouts_) {
        for (int l : layout.entries) {
            layout.gapCap =
                std::min(layout.gapCap, check::LIST_TARGETS[static_cast<std::size_t>(l)].widestGap);
        }
    }
    // Every list needs one grid that reaches its widest gap; a grid whose cap equals the
    // list's widest carries it, a list's own grids first.
    for (std::size_t l = 0; l < lists_.size(); ++l) {
        const int widest = check::LIST_TARGETS[l].widestGap;
        Layout* carrier = nullptr;
        for (auto& layout : layouts_) {
            const bool inList = std::find(layout.entries.begin(), layout.entries.end(),
                                          static_cast<int>(l)) != layout.entries.end();
            // The cap cannot exceed the widest gap of a list that plays the layout, so unequal
            // here means too small to reach it.
            if (!inList || layout.gapCap != widest) {
                continue;
            }
            // A layout already carrying for an earlier list will be built with a gap of exactly
            // this width, so it serves this list too and no further grid is forced to be wide.
            if (layout.widestCarrier) {
                carrier = &layout;
                break;
            }
            // The latest own grid of the list, so its opening grids stay gentle.
            const bool own = layout.entries.front() == static_cast<int>(l);
            // Takes the first match, then lets any later own grid replace it; a shared grid
            // replaces only another shared one. With matches A shared, B own, C own, D shared, the
            // carrier goes A, B, C and stays C.
            if (carrier == nullptr || own || carrier->entries.front() != static_cast<int>(l)) {
                carrier = &layout;
            }
        }
        if (carrier != nullptr) {
            carrier->widestCarrier = true;
        } else {
            std::printf("list %s: no grid may carry its widest gap\n", lists_[l].first.c_str());
        }
    }
}

// Hands the planner one group per layout, in the order of layouts_, so that chosen()[g] can be
// copied straight back to layouts_[g]. Twins form one group because they share a grid and so must
// agree.
bool CatalogueGenerator::planBonuses() {
    std::vector<BonusPlanner::Group> groups;
    for (const auto& layout : layouts_) {
        BonusPlanner::Group group;
        group.names = layout.names;
        // This layout must have its BONUS: drawKnobs() asks for it in row 0 and keepsNamedFacts()
        // refuses the grid without it, so the planner may not decide otherwise.
        if (hasName(layout.names, "level_2_2_9")) {
            group.fixed = true;
            group.value = true;
        }
        groups.push_back(group);
    }
    std::vector<std::vector<std::string>> played;
    std::vector<int> targets;
    for (std::size_t l = 0; l < lists_.size(); ++l) {
        // Leaves out entry 0, as collectLayouts() does, so that the bonus targets count the same
        // entries. The list must hold at least that one entry.
        played.emplace_back(lists_[l].second.begin() + 1, lists_[l].second.end());
        targets.push_back(check::LIST_TARGETS[l].bonusEntries);
    }
    BonusPlanner planner(groups, played, targets, check::GRIDS_WITH_BONUS);
    if (!planner.solve(random_)) {
        std::printf("no exact bonus plan found\n");
        return false;
    }
    for (std::size_t g = 0; g < layouts_.size(); ++g) {
        layouts_[g].bonus = planner.chosen()[g];
    }
    return true;
}

// Draws one set of build settings around the layout's profile. Shares and counts are drawn afresh
// on each call, so the pool scatters around the target means and choose() has grids on both sides
// to balance with. The indices into p follow FIGURES: 2 slopes, 3 coins, 5 and 6 spikes up and
// down, 7 gap columns, 8 ceiling columns.
GridKnobs CatalogueGenerator::drawKnobs(const Layout& layout) {
    auto u = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    };
    auto i = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    };
    // A real count drawn to an integer with the right mean.
    auto count = [&](double mean) {
        // A mean of 2.3 gives 2 with chance 0.7 and 3 with chance 0.3.
        const double whole = std::floor(mean);
        return static_cast<int>(whole) + (u(0, 1) < mean - whole ? 1 : 0);
    };
    const auto& p = layout.profile;
    GridKnobs k;

    // The limits are cumulative: Plain 45%, Floor8 23%, Row7 16%, High 2%, Gap 11.5% and WallFaces
    // 2.5%. StartKind::Ceiling is not drawn here; one named layout gets it further down.
    const double startPick = u(0, 1);
    k.start = startPick < 0.45    ? StartKind::Plain
              : startPick < 0.68  ? StartKind::Floor8
              : startPick < 0.84  ? StartKind::Row7
              : startPick < 0.86  ? StartKind::High
              : startPick < 0.975 ? StartKind::Gap
                                  : StartKind::WallFaces;
    k.heightBias = u(0.7, 1.35);
    k.endHighRow = u(0, 1) < 0.14 ? i(2, 4) : 0;
    k.segmentMin = i(1, 3);
    k.segmentMax = k.segmentMin + i(2, 5);
    k.maxRise = u(0, 1) < 0.15 ? i(6, 7) : i(2, 5);

    // The chance that the grid has gaps at all. With a mean of 4 gap columns it is 0.7, and the
    // grids that do have gaps are drawn around 4 / 0.7, about 5.7 columns, which makes up for
    // those without.
    const double gapShare = std::min(0.95, 0.3 + p[7] / 10.0);
    // A mean of 4 allows gaps up to 6 wide, or less where the cap is lower. The floor of 3 also
    // yields to the cap.
    k.maxGap = std::min(layout.gapCap, std::max(3, static_cast<int>(p[7] * 1.6)));
    if (layout.widestCarrier) {
        // A carrier gets its full cap as one gap, and gapColumns must cover at least that width;
        // the small draw on top leaves room for some further gaps.
        k.maxGap = layout.gapCap;
        k.mustHaveWidestGap = true;
        k.gapColumns = layout.gapCap + count(u(0, 0.3) * p[7]);
    } else if (u(0, 1) < gapShare) {
        k.gapColumns = std::clamp(count(p[7] / gapShare * u(0.3, 1.7)), 1, 28);
    }
    // layTerrain() opens a column for a Gap start even when no gaps are planned, so a grid without
    // gap columns has to start on plain ground.
    if (k.start == StartKind::Gap && k.gapColumns == 0) {
        k.start = StartKind::Plain;
    }

    // Same scheme as for the gaps: with a mean of 4.5 ceiling columns, half the grids get a
    // ceiling, drawn around 9 columns.
    const double ceilingShare = std::min(0.9, p[8] / 9.0);
    if (u(0, 1) < ceilingShare) {
        k.ceilingColumns = std::clamp(count(p[8] / ceilingShare * u(0.4, 1.6)), 2, 30);
    }
    k.ceilingDepthMax = i(2, 6);
    k.rampChance = std::min(0.9, u(0, 2) * p[2] / 6.0);
    k.platforms = count(u(0, 3.5));
    k.spikeUps = p[5] > 0 ? count(p[5] * u(0, 2)) : 0;
    k.pitChance = k.spikeUps > 0 ? u(0, 1) : 0;
    k.spikeDowns = p[6] > 0 ? count(p[6] * u(0, 2)) : 0;
    // Most grids get 0.3 to 1.7 times the mean and about one in 25 gets two to three times as
    // many. For a mean of 20 that is 6 to 34 coins, or 40 to 60 in a rich grid, with 75 as the
    // ceiling.
    k.coinCells = std::min(75, count(p[3] * (u(0, 1) < 0.04 ? u(2, 3) : u(0.3, 1.7))));
    k.bonus = layout.bonus;
    // Rare touches of the bottom row: coins down in a gap, spikes under a thin floor.
    k.gapCoinCells = k.gapColumns > 0 && u(0, 1) < 0.06 ? i(1, 5) : 0;
    k.bridgeSpikes = u(0, 1) < 0.03 ? i(1, 3) : 0;

    // The first name stands for the whole layout. These exceptions and the tests in
    // keepsNamedFacts() name the same layouts, so change them together, or the pool of a layout
    // may stay empty.
    const auto& name = layout.names.front();
    if (name == "lvl_0_13" || name == "lvl_4_10") {
        k.coinCells = 0;
    }
    if (name == "level_3_3_4") {
        k.longCoinRun = 24;
        // layCoins() tries the long run only when at least that many coins are left to lay; 40
        // leaves 16 for the rest of the grid.
        k.coinCells = std::max(k.coinCells, 40);
    }
    if (name == "level_3_2_4") {
        k.rowZeroSpikeDowns = 15;
    }
    if (name == "lvl_4_10" || name == "lvl_1_2") {
        // The row 0 spike and slope are placed at a ceiling at least two cells deep. A depth limit
        // of 3 makes the builder draw depths of 1 to 3, so such a spot is likely but not certain.
        k.ceilingColumns = std::max(k.ceilingColumns, 4);
        k.ceilingDepthMax = std::max(k.ceilingDepthMax, 3);
        k.rowZeroSpikeUp = name == "lvl_4_10";
        k.rowZeroSlope = name == "lvl_1_2";
    }
    if (name == "level_2_2_9") {
        k.bonusInRowZero = true;
    }
    if (name == "lvl_4_15") {
        k.start = StartKind::Ceiling;
        // The Ceiling start only fixes where the first piece goes; without ceiling columns to lay
        // there would be none at column 0.
        k.ceilingColumns = std::max(k.ceilingColumns, 3);
    }
    return k;
}

// The builder aims at the named exceptions but may find no place for them, so each finished grid
// is tested here. The tests work both ways: a named layout must have its feature and the other
// layouts must not.
bool CatalogueGenerator::keepsNamedFacts(const Layout& layout, const Grid& grid) const {
    const auto& name = layout.names.front();
    int rowZeroSpikeDowns = 0;
    int rowZeroSpikeUps = 0;
    int rowZeroSlopes = 0;
    int rowZeroBonuses = 0;
    for (int c = 0; c < check::COLUMNS; ++c) {
        const int code = check::at(grid, 0, c);
        rowZeroSpikeDowns += code == TileTypes::SPIKE_DOWN ? 1 : 0;
        rowZeroSpikeUps += code == TileTypes::SPIKE_UP ? 1 : 0;
        rowZeroSlopes += code == TileTypes::SLOPE ? 1 : 0;
        rowZeroBonuses += code == TileTypes::BONUS ? 1 : 0;
    }
    // A grid with a BONUS that was not planned is refused as well as one that lacks it, since the
    // planner's counts per list are exact.
    const auto features = check::featuresOf(grid);
    if (rowZeroSpikeDowns != (name == "level_3_2_4" ? 15 : 0) ||
        rowZeroSpikeUps != (name == "lvl_4_10" ? 1 : 0) ||
        rowZeroSlopes != (name == "lvl_1_2" ? 1 : 0) ||
        rowZeroBonuses != (name == "level_2_2_9" ? 1 : 0) || features.hasBonus != layout.bonus) {
        return false;
    }
    if ((name == "lvl_0_13" || name == "lvl_4_10") != (features.counts[TileTypes::COIN] == 0)) {
        return false;
    }
    if (name == "level_3_3_4" && check::longestCoinRun(grid) < 24) {
        return false;
    }
    const bool ceilingAtStart = check::at(grid, 0, 0) == TileTypes::GROUND;
    if (ceilingAtStart != (name == "lvl_4_15")) {
        return false;
    }
    // A carrier must hit its cap exactly. Neighbouring gaps or a later step can change the widths
    // the builder planned, so the finished grid is what gets measured.
    if (features.widestGap > layout.gapCap ||
        (layout.widestCarrier && features.widestGap != layout.gapCap)) {
        return false;
    }
    return check::wallColumns(grid) == 0;
}

// Works out everything objective() needs from a grid, as numbers that can be added up. choose()
// can then swap a candidate by subtracting and adding these arrays, without reading the grid
// again.
CatalogueGenerator::Candidate CatalogueGenerator::describe(const Grid& grid) const {
    Candidate candidate{};
    candidate.grid = grid;
    const auto f = check::featuresOf(grid);
    candidate.figures = {double(f.counts[TileTypes::GROUND]),
                         double(f.counts[TileTypes::FLOOR]),
                         double(f.counts[TileTypes::SLOPE]),
                         double(f.counts[TileTypes::COIN]),
                         double(f.counts[TileTypes::SPIKE_LEFT]),
                         double(f.counts[TileTypes::SPIKE_UP]),
                         double(f.counts[TileTypes::SPIKE_DOWN]),
                         double(f.gapColumns),
                         double(f.ceilingColumns)};
    for (int r = 0; r < check::ROWS; ++r) {
        for (int c = 0; c < check::COLUMNS; ++c) {
            // Tile codes run from 1 to 9, so code - 1 picks the column of the table.
            ++candidate.rows[static_cast<std::size_t>(r)]
                            [static_cast<std::size_t>(check::at(grid, r, c) - 1)];
        }
    }
    candidate.globals = {};
    auto& g = candidate.globals;
    g[0] = f.ceilingColumns > 0 ? 1 : 0;
    g[1] = f.gapColumns > 0 ? 1 : 0;
    const int first = check::firstStandingRow(grid, 0);
    g[2] = first == 9 && check::at(grid, 9, 0) == TileTypes::FLOOR ? 1 : 0;
    g[3] = check::at(grid, 8, 0) == TileTypes::FLOOR && check::at(grid, 9, 0) == TileTypes::GROUND
               ? 1
               : 0;
    // Without a standing row in the first column, slot 4 counts a column that is air from top to
    // bottom and slot 5 one where something blocks it.
    if (first < 0) {
        bool allAir = true;
        for (int r = 0; r < check::ROWS; ++r) {
            allAir = allAir && check::isAir(check::at(grid, r, 0));
        }
        g[allAir ? 4 : 5] = 1;
    }
    // The five slots from 6 to 10 belong to the kinds of last column; slot 11 already holds a coin
    // balance, so a kind must stay within 0 to 4.
    g[6 + check::lastColumnKind(grid)] = 1;
    double coins = 0;
    double overAir = 0;
    double onFloor = 0;
    for (int r = 0; r < check::ROWS; ++r) {
        for (int c = 0; c < check::COLUMNS; ++c) {
            if (check::at(grid, r, c) != TileTypes::COIN) {
                continue;
            }
            // A coin in the bottom row has nothing below it and gets 0, which counts as neither
            // air nor floor.
            const int below = r + 1 < check::ROWS ? check::at(grid, r + 1, c) : 0;
            coins += 1;
            overAir += (below == TileTypes::EMPTY || below == TileTypes::BONUS) ? 1 : 0;
            onFloor += below == TileTypes::FLOOR ? 1 : 0;
        }
    }
    // A balance rather than a count: coins over air minus the number expected at the wanted share.
    // With 20 coins, 8 of them over air, it is 8 - 5.46 = 2.54. Summed over the grids it comes to
    // zero when the overall share is right, however many coins each grid has.
    g[11] = overAir - 1516.0 / 5556 * coins;
    g[12] = onFloor - 1842.0 / 5556 * coins;
    for (int r = 0; r < check::ROWS; ++r) {
        for (int c = 0; c < check::COLUMNS; ++c) {
            if (check::at(grid, r, c) == TileTypes::BONUS) {
                // Set rather than added, which fits the single BONUS the builder places in a grid.
                g[13] =
                    (r + 1 < check::ROWS && check::at(grid, r + 1, c) == TileTypes::FLOOR) ? 1 : 0;
                g[14] = (r == 1 || r == 2) ? 1 : 0;
            }
        }
    }
    double rises = 0;
    double spikeUpFaces = 0;
    for (int r = 0; r < check::ROWS; ++r) {
        for (int c = 1; c < check::COLUMNS; ++c) {
            if (check::isSolid(check::at(grid, r, c)) &&
                !check::isSolid(check::at(grid, r, c - 1))) {
                rises += 1;
                spikeUpFaces += check::at(grid, r, c - 1) == TileTypes::SPIKE_UP ? 1 : 0;
            }
        }
    }
    // A rise is a solid cell whose left neighbour is not solid. With 100 rises and 3 of them faced
    // by SPIKE_UP the balance is 3 - 1.73 = 1.27.
    g[15] = spikeUpFaces - 45.0 / 2603 * rises;
    return candidate;
}

bool CatalogueGenerator::fillPools() {
    GridBuilder builder(random_);
    for (auto& layout : layouts_) {
        int attempts = 0;
        // The limit on attempts keeps a layout that is hard to build from looping forever; the
        // default of 400 candidates allows 80000 tries. A pool that is only partly filled is
        // accepted, but an empty one ends the run because choose() needs something to pick.
        while (static_cast<int>(layout.pool.size()) < options_.candidates &&
               attempts < options_.candidates * 200) {
            ++attempts;
            const auto knobs = drawKnobs(layout);
            const auto grid = builder.build(knobs);
            if (grid && keepsNamedFacts(layout, *grid)) {
                layout.pool.push_back(describe(*grid));
            }
        }
        if (layout.pool.empty()) {
            std::printf("no valid candidate for %s\n", layout.names.front().c_str());
            return false;
        }
    }
    return true;
}

// Sums the squared misses of the list means, the codes by row and the catalogue-wide counts; lower
// is better. It reads only the running sums, so they must be up to date before a call.
double CatalogueGenerator::objective() const {
    double sum = 0;
    for (std::size_t l = 0; l < lists_.size(); ++l) {
        const auto target = targetFigures(check::LIST_TARGETS[l]);
        const double played = static_cast<double>(lists_[l].second.size() - 1);
        for (std::size_t k = 0; k < FIGURES; ++k) {
            const auto& t = check::LIST_FIGURE_TOLERANCES[k];
            const double tolerance = check::meanTolerance(target[k], t.absolute, t.share);
            // Scaled so that a miss of three quarters of the tolerance costs 1: with a tolerance
            // of 2, a mean that is off by 1.5 adds 1 and one that is off by 3 adds 4.
            const double miss = (listSums_[l][k] / played - target[k]) / (0.75 * tolerance);
            sum += miss * miss;
        }
    }
    for (std::size_t r = 0; r < check::ROWS; ++r) {
        for (std::size_t k = 0; k < 9; ++k) {
            const double target = check::ROW_TARGETS[r][k];
            const double miss = (rowSums_[r][k] - target) / check::rowTolerance(target);
            // Steep near the edge of the tolerance, so that no row cell ends outside it.
            const double over = std::max(0.0, std::fabs(miss) - 0.75);
            // At 0.75 of the tolerance a cell costs about 0.34; at the full tolerance it costs 0.6
            // + 40 * 0.0625 = 3.1.
            sum += 0.6 * miss * miss + 40 * over * over;
        }
    }
    // Targets and tolerances of the catalogue-wide counts, in the order of Candidate::globals.
    static constexpr std::array<std::pair<double, double>, 16> GLOBAL_TARGETS = {{
        {98, 8},
        {152, 8},
        {104, 8},
        {55, 7},
        {19, 4},
        {5, 2},
        {54, 8},
        {87, 8},
        {28, 6},
        {19, 4},
        {37, 6},
        {0, 200},
        {0, 200},
        {64, 3},
        {58, 3},
        {0, 15},
    }};
    // A miss the size of the second number costs 1, so 106 against a target of 98 with tolerance 8
    // adds 1. The slots with target 0 are the balances from describe().
    for (std::size_t k = 0; k < GLOBAL_TARGETS.size(); ++k) {
        const double miss = (globalSums_[k] - GLOBAL_TARGETS[k].first) / GLOBAL_TARGETS[k].second;
        sum += miss * miss;
    }
    return sum;
}

// Picks one candidate per layout by improving one layout at a time while the rest stay fixed, then
// replaces those that fail the flight check. Needs a non-empty pool for each layout.
bool CatalogueGenerator::choose() {
    listSums_.assign(lists_.size(), {});
    rowSums_ = {};
    globalSums_ = {};
    const auto plain = describe(plainGrid());
    // Adds a candidate with sign 1 and takes it out with -1. List sums count played entries while
    // row and global sums count names, so a twin layout played by three entries goes three times
    // into the list sums and twice into the others.
    auto apply = [&](const Layout& layout, const Candidate& c, double sign) {
        for (int l : layout.entries) {
            for (std::size_t k = 0; k < FIGURES; ++k) {
                listSums_[static_cast<std::size_t>(l)][k] += sign * c.figures[k];
            }
        }
        const double copies = sign * static_cast<double>(layout.names.size());
        for (std::size_t r = 0; r < check::ROWS; ++r) {
            for (std::size_t k = 0; k < 9; ++k) {
                rowSums_[r][k] += copies * c.rows[r][k];
            }
        }
        for (std::size_t k = 0; k < c.globals.size(); ++k) {
            globalSums_[k] += copies * c.globals[k];
        }
    };
    // The plain grid belongs to the catalogue totals but has no layout, so it is added once here.
    // It stays out of the list sums, which cover layouts only.
    for (std::size_t r = 0; r < check::ROWS; ++r) {
        for (std::size_t k = 0; k < 9; ++k) {
            rowSums_[r][k] += plain.rows[r][k];
        }
    }
    for (std::size_t k = 0; k < plain.globals.size(); ++k) {
        globalSums_[k] += plain.globals[k];
    }
    for (auto& layout : layouts_) {
        layout.chosen =
            std::uniform_int_distribution<std::size_t>(0, layout.pool.size() - 1)(random_);
        apply(layout, layout.pool[layout.chosen], 1);
    }
    std::vector<std::size_t> order(layouts_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Moves one layout to the candidate that serves the whole catalogue best, leaving out those
    // the pet's flight check has refused.
    auto rechoose = [&](Layout& layout) {
        // With the current candidate taken out, each trial measures the rest of the catalogue plus
        // one candidate. The add and the subtract around objective() must stay paired, or the sums
        // drift away from the choice.
        apply(layout, layout.pool[layout.chosen], -1);
        double best = 0;
        bool found = false;
        for (std::size_t c = 0; c < layout.pool.size(); ++c) {
            if (layout.pool[c].flight < 0) {
                continue;
            }
            apply(layout, layout.pool[c], 1);
            const double value = objective();
            apply(layout, layout.pool[c], -1);
            if (!found || value < best) {
                best = value;
                layout.chosen = c;
                found = true;
            }
        }
        // Runs even when nothing was found: chosen is then unchanged and its share goes back,
        // which keeps the sums whole.
        apply(layout, layout.pool[layout.chosen], 1);
        return found;
    };
    for (int sweep = 0; sweep < options_.sweeps; ++sweep) {
        std::shuffle(order.begin(), order.end(), random_);
        for (std::size_t index : order) {
            // No flight result exists yet, so the current candidate is among the trials and a step
            // cannot raise the objective, rounding aside.
            rechoose(layouts_[index]);
        }
        std::printf("sweep %d: objective %.1f\n", sweep + 1, objective());
    }
    // The flight check is slow, so it only runs on chosen candidates; a refused one is
    // replaced and the others are looked at again, since the sums have moved.
    int refused = 0;
    // Ends when a full pass finds no refusal. Each refusal marks one more candidate as -1 for
    // good, so the pools can only shrink and the loop is finite.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t index : order) {
            auto& layout = layouts_[index];
            auto& chosen = layout.pool[layout.chosen];
            if (chosen.flight == 0) {
                // The result is kept in the pool, so later passes do not repeat the check for the
                // same candidate.
                chosen.flight = check::petCanFlyThrough(chosen.grid) ? 1 : -1;
            }
            if (chosen.flight < 0) {
                ++refused;
                if (!rechoose(layout)) {
                    std::printf("no candidate of %s can be flown through\n",
                                layout.names.front().c_str());
                    return false;
                }
                changed = true;
            }
        }
    }
    std::printf("flight check refused %d chosen candidates; objective %.1f\n", refused,
                objective());
    return true;
}

// Makes sure no two layouts share a grid and none equals the plain grid. Twins are one layout and
// so do not clash with each other. A fallback leaves the running sums as they were, so objective()
// should not be read after this.
bool CatalogueGenerator::makeDistinct() {
    std::set<Grid> seen = {plainGrid()};
    for (auto& layout : layouts_) {
        if (seen.count(layout.pool[layout.chosen].grid) > 0) {
            // Rare: fall back on the first other candidate that is new and can be flown.
            bool found = false;
            for (std::size_t c = 0; c < layout.pool.size() && !found; ++c) {
                auto& candidate = layout.pool[c];
                // The flight check comes last because it is the slow one; a grid already seen or
                // refused does not reach it.
                if (seen.count(candidate.grid) == 0 && candidate.flight >= 0 &&
                    check::petCanFlyThrough(candidate.grid)) {
                    layout.chosen = c;
                    found = true;
                }
            }
            if (!found) {
                return false;
            }
        }
        seen.insert(layout.pool[layout.chosen].grid);
    }
    return true;
}

void CatalogueGenerator::assemble() {
    catalogue_.lists = lists_;
    catalogue_.grids.clear();
    catalogue_.grids.emplace(std::string(PLAIN), plainGrid());
    for (const auto& layout : layouts_) {
        for (const auto& name : layout.names) {
            catalogue_.grids.emplace(name, layout.pool[layout.chosen].grid);
        }
    }
}

// Stops at the first step that fails. As assemble() comes last, catalogue() has received no grids
// from a failed run.
bool CatalogueGenerator::run() {
    collectLayouts();
    planGaps();
    if (!planBonuses()) {
        return false;
    }
    if (!fillPools()) {
        return false;
    }
    if (!choose() || !makeDistinct()) {
        return false;
    }
    assemble();
    return true;
}

} // namespace stagegen
