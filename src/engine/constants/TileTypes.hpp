#pragma once

namespace game {

// Codes of the cells of a stage grid; a cell's picture is the planet's tile texture of index
// code - 1.
struct TileTypes {
    static constexpr int EMPTY = 1;
    static constexpr int GROUND = 2;
    static constexpr int FLOOR = 3;
    static constexpr int SLOPE = 4;
    static constexpr int COIN = 5;
    static constexpr int SPIKE_LEFT = 6;
    static constexpr int SPIKE_UP = 7;
    static constexpr int SPIKE_DOWN = 8;
    static constexpr int BONUS = 9;

    static constexpr int FIRST = EMPTY;
    static constexpr int LAST = BONUS;
};

} // namespace game
