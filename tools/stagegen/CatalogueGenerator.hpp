#pragma once

#include "GridBuilder.hpp"
#include "GridKnobs.hpp"

#include "src/engine/data/StageCatalogueMeasure.hpp"

#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace stagegen {

// Makes every grid of the catalogue. Each layout gets a pool of valid candidates drawn around
// the profile of the lists that play it; one candidate per layout is then chosen by
// coordinate descent so that the list profiles and the table of codes by row come out right.
class CatalogueGenerator {
public:
    struct Options {
        std::uint64_t seed = 3;
        int candidates = 400;
        int sweeps = 10;
    };

    explicit CatalogueGenerator(Options options);

    // False when some layout could not be made or the bonus plan has no exact solution.
    bool run();
    const game::stage_check::Catalogue& catalogue() const { return catalogue_; }

private:
    static constexpr int FIGURES =
        9; // GROUND FLOOR SLOPE COIN SPIKE_LEFT SPIKE_UP SPIKE_DOWN gap ceiling

    struct Candidate {
        Grid grid;
        std::array<double, FIGURES> figures;
        std::array<std::array<int, 9>, game::stage_check::ROWS> rows;
        // Catalogue-wide counts this grid adds to (grids with a ceiling, kinds of first and
        // last column, coin placement balances); see GLOBAL_TARGETS.
        std::array<double, 16> globals;
        int flight = 0; // 1 the pet can fly through, -1 it cannot, 0 not checked yet
    };

    struct Layout {
        std::vector<std::string> names; // one layout may stand under two names
        std::vector<int> entries;       // list index of every played entry naming it
        std::array<double, FIGURES> profile{};
        int gapCap = 32;
        bool widestCarrier = false;
        bool bonus = false;
        std::vector<Candidate> pool;
        std::size_t chosen = 0;
    };

    void collectLayouts();
    void planGaps();
    bool planBonuses();
    bool fillPools();
    GridKnobs drawKnobs(const Layout& layout);
    bool keepsNamedFacts(const Layout& layout, const Grid& grid) const;
    Candidate describe(const Grid& grid) const;
    double objective() const;
    bool choose();
    bool makeDistinct();
    void assemble();

    Options options_;
    std::mt19937_64 random_;
    std::vector<std::pair<std::string, std::vector<std::string>>> lists_;
    std::vector<Layout> layouts_;
    // Running sums of the chosen candidates, kept up to date by choose().
    std::vector<std::array<double, FIGURES>> listSums_;
    std::array<std::array<double, 9>, game::stage_check::ROWS> rowSums_{};
    std::array<double, 16> globalSums_{};
    game::stage_check::Catalogue catalogue_;
};

} // namespace stagegen
