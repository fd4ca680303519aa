/*
 * Answers look-ups on the fixed stage tables. A caller picks a list, asks gridForSegment which
 * grid name fills a stretch of world, and passes that name to grid for the cells. Results are
 * views or pointers into static tables, so they stay valid for the whole run.
 */
#include "engine/data/GameStageData.hpp"

#include "engine/data/GameStageTables.hpp"

#include <algorithm>

namespace game {

namespace {

using stage_tables::STAGE_GRIDS;
using stage_tables::STAGE_LISTS;

const std::array<std::string_view, stage_tables::STAGE_LIST_COUNT>& listNameTable() {
    static const auto names = [] {
        std::array<std::string_view, stage_tables::STAGE_LIST_COUNT> result{};
        for (std::size_t i = 0; i < result.size(); ++i) {
            result[i] = STAGE_LISTS[i].name;
        }
        return result;
    }();
    return names;
}

const std::array<std::string_view, stage_tables::STAGE_GRID_COUNT>& gridNameTable() {
    static const auto names = [] {
        std::array<std::string_view, stage_tables::STAGE_GRID_COUNT> result{};
        for (std::size_t i = 0; i < result.size(); ++i) {
            result[i] = STAGE_GRIDS[i].name;
        }
        return result;
    }();
    return names;
}

} // namespace

GameStageData::List GameStageData::list(std::string_view name) {
    for (const auto& entry : STAGE_LISTS) {
        if (entry.name == name) {
            return entry.entries;
        }
    }
    return {};
}

GameStageData::List GameStageData::list(int planet, int subLevel) {
    if (planet < 1 || planet > PLANETS || subLevel < 1 || subLevel > SUB_LEVELS) {
        return {};
    }
    // Relies on STAGE_LISTS being in planet and sub-level order: planet 3, sub-level 2 gives 2 * 5
    // + 1 = 11, the entry masterArray_3_2.
    return STAGE_LISTS[static_cast<std::size_t>((planet - 1) * SUB_LEVELS + subLevel - 1)].entries;
}

std::string GameStageData::listName(int planet, int subLevel) {
    return "masterArray_" + std::to_string(planet) + "_" + std::to_string(subLevel);
}

const GameStageData::Grid* GameStageData::grid(std::string_view name) {
    const auto found = std::lower_bound(STAGE_GRIDS.begin(), STAGE_GRIDS.end(), name,
                                        [](const stage_tables::StageGridEntry& entry,
                                           std::string_view key) { return entry.name < key; });
    // The bisection stops at the first name not less than the key, which may be a different one.
    if (found == STAGE_GRIDS.end() || found->name != name) {
        return nullptr;
    }
    return &found->grid;
}

std::string_view GameStageData::gridForSegment(List list, long long segment) {
    if (list.empty()) {
        return {};
    }
    // A one-name list has to stop here, as the modulo below would divide by zero.
    if (segment <= 0 || list.size() == 1) {
        return list.front();
    }
    const auto played = static_cast<long long>(list.size() - 1);
    // With 11 names, segment 10 gives 1 + 9 % 10 = 10, the last name, and segment 11 wraps to 1,
    // skipping entry 0.
    return list[static_cast<std::size_t>(1 + (segment - 1) % played)];
}

std::span<const std::string_view> GameStageData::listNames() {
    return listNameTable();
}

std::span<const std::string_view> GameStageData::gridNames() {
    return gridNameTable();
}

} // namespace game
