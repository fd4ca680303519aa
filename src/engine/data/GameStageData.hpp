#pragma once

#include "engine/constants/TileTypes.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

// The built-in level layouts: for every planet and sub-level a list of grid names
// ("masterArray_<planet>_<subLevel>"), and the grids themselves, looked up by name.
// Everything here is fixed at build time; look-ups allocate nothing.
class GameStageData {
public:
    static constexpr int ROWS = 10;
    static constexpr int COLUMNS = 32;
    static constexpr int PLANETS = 4;
    static constexpr int SUB_LEVELS = 5;

    using Row = std::array<std::uint8_t, COLUMNS>;
    // Row 0 is the top of the world, column 0 the left; every cell holds a TileTypes code.
    using Grid = std::array<Row, ROWS>;
    using List = std::span<const std::string_view>;

    static constexpr std::string_view PLAIN_GRID = "plainLevel";

    // The list of that name; empty when there is none.
    static List list(std::string_view name);
    // The list of a planet (1 to 4) and sub-level (1 to 5); empty outside those ranges.
    static List list(int planet, int subLevel);
    static std::string listName(int planet, int subLevel);

    // The name of the grid that fills world segment `segment` (0 and up) of a play on `list`:
    // entry 0 once, then entries 1 to n - 1 over and over. Empty for an empty list.
    static std::string_view gridForSegment(List list, long long segment);

    // The grid of that name, or nullptr when there is none.
    static const Grid* grid(std::string_view name);

    // The code of one cell; the caller keeps row and column inside the grid.
    static int tileType(const Grid& grid, int row, int column) {
        return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }

    // The code that the rows above a grid (which have no data of their own) take when a column
    // is streamed in, from the code of row 0: coins and standing spikes are not repeated and a
    // hanging spike has ground above it; every other code goes on upwards.
    static constexpr int codeAboveGrid(int rowZeroCode) {
        switch (rowZeroCode) {
        case TileTypes::COIN:
        case TileTypes::SPIKE_UP:
            return TileTypes::EMPTY;
        case TileTypes::SPIKE_DOWN:
            return TileTypes::GROUND;
        default:
            return rowZeroCode;
        }
    }

    // Every list name in planet and sub-level order, and every grid name in sorted order.
    static std::span<const std::string_view> listNames();
    static std::span<const std::string_view> gridNames();
};

} // namespace game
