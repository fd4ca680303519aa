#pragma once

#include "GridKnobs.hpp"

#include "engine/data/GameStageData.hpp"

#include <array>
#include <optional>
#include <random>

namespace stagegen {

using Grid = game::GameStageData::Grid;

// Builds one grid from its dials: terrain with gaps and ramps, ceilings, floating platforms,
// spikes, coin runs and the bonus cell. A grid that breaks a shape rule or offers no way
// through is refused, so the caller simply draws again.
class GridBuilder {
public:
    explicit GridBuilder(std::mt19937_64& random) : random_(random) {}

    std::optional<Grid> build(const GridKnobs& knobs);

private:
    static constexpr int ROWS = game::GameStageData::ROWS;
    static constexpr int COLUMNS = game::GameStageData::COLUMNS;
    static constexpr int NO_GROUND = -1;

    int uniform(int low, int high);
    double unit();
    int& cell(int row, int column);
    int cellAt(int row, int column) const;
    bool emptyBox(int row0, int row1, int column0, int column1) const;
    int drawHeight(double bias);

    void layTerrain(const GridKnobs& knobs);
    void fillTerrain();
    void laySpikePits(const GridKnobs& knobs, int& spikeUpsLeft);
    void layCeiling(const GridKnobs& knobs);
    void layPlatforms(const GridKnobs& knobs);
    void laySpikeUps(int count);
    void laySpikeDowns(int count);
    void layBridgeSpikes(int count);
    void layRowZeroFacts(const GridKnobs& knobs);
    void faceRises();
    void layGapCoins(int count);
    void layCoins(int count, int longRun);
    bool layBonus(const GridKnobs& knobs);
    int topOfBottom(int column) const;
    int countOf(int code) const;

    std::mt19937_64& random_;
    std::array<std::array<int, COLUMNS>, ROWS> cells_{};
    std::array<int, COLUMNS> surface_{};
    std::array<bool, COLUMNS> slope_{};
    std::array<int, COLUMNS> ceilingDepth_{};
    std::array<bool, COLUMNS> pit_{};
};

} // namespace stagegen
