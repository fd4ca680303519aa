#pragma once

#include "engine/data/GameStageData.hpp"

#include <array>
#include <span>
#include <string_view>

// The raw tables behind GameStageData. The grids are written by tools/stagegen from
// stages.txt; the lists are kept by hand.
namespace game::stage_tables {

inline constexpr std::size_t STAGE_LIST_COUNT = 20;
inline constexpr std::size_t STAGE_GRID_COUNT = 225;

struct StageListEntry {
    std::string_view name;
    std::span<const std::string_view> entries;
};

struct StageGridEntry {
    std::string_view name;
    GameStageData::Grid grid;
};

// In planet and sub-level order.
extern const std::array<StageListEntry, STAGE_LIST_COUNT> STAGE_LISTS;
// Sorted by name, so look-ups can bisect.
extern const std::array<StageGridEntry, STAGE_GRID_COUNT> STAGE_GRIDS;

} // namespace game::stage_tables
