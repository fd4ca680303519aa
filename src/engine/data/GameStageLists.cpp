/*
 * Holds the play order of grid names behind every planet and sub-level. Each array is viewed by
 * one STAGE_LISTS entry, and GameStageData::gridForSegment walks it: the first name plays once,
 * the others repeat in array order. Names are plain text here, so one with no match in STAGE_GRIDS
 * still compiles and only shows up when GameStageData::grid returns nullptr. A name listed twice
 * in one array comes round twice per cycle.
 */
#include "engine/data/GameStageTables.hpp"

namespace game::stage_tables {

namespace {
// The plain grid has to stay first in this and the other lists, because only entry 0 is left out
// of the repeat. Here 18 names repeat: segment 18 is lvl_0_13 and segment 19 is easy0 again.
constexpr std::string_view LIST_1_1[] = {
    "plainLevel", "easy0",     "easy1",    "easy2",    "easy3",    "easy4",   "lvl_0_0",
    "lvl_0_00",   "lvl_0_000", "lvl_0_1",  "lvl_0_2",  "lvl_0_3",  "lvl_0_7", "lvl_0_8",
    "lvl_0_9",    "lvl_0_10",  "lvl_0_11", "lvl_0_12", "lvl_0_13",
};

constexpr std::string_view LIST_1_2[] = {
    "plainLevel",  "level_1_1_0", "level_1_1_1", "level_1_1_2", "level_1_1_3", "level_1_1_4",
    "level_1_1_5", "level_1_1_6", "level_1_1_7", "level_1_1_8", "level_1_1_9",
};

constexpr std::string_view LIST_1_3[] = {
    "plainLevel",  "level_1_2_0", "level_1_2_1", "level_1_2_2", "level_1_2_3", "level_1_2_4",
    "level_1_2_5", "level_1_2_6", "level_1_2_7", "level_1_2_8", "level_1_2_9",
};

constexpr std::string_view LIST_1_4[] = {
    "plainLevel",  "level_1_3_0", "level_1_3_1", "level_1_3_2", "level_1_3_3", "level_1_3_4",
    "level_1_3_5", "level_1_3_6", "level_1_3_7", "level_1_3_8", "level_1_3_9",
};

constexpr std::string_view LIST_1_5[] = {
    "plainLevel",  "level_1_4_0", "level_1_4_1", "level_1_4_2", "level_1_4_3", "level_1_4_4",
    "level_1_4_5", "level_1_4_6", "level_1_4_7", "level_1_4_8", "level_1_4_9",
};

// Takes lvl_0_4 to lvl_0_6, the numbers LIST_1_1 passes over, and itself passes over lvl_1_6,
// which LIST_3_1 and LIST_3_2 use.
constexpr std::string_view LIST_2_1[] = {
    "plainLevel", "lvl_0_4", "lvl_0_5", "lvl_0_6", "lvl_1_1",  "lvl_1_2",  "lvl_1_3",  "lvl_1_4",
    "lvl_1_5",    "lvl_1_7", "lvl_1_8", "lvl_1_9", "lvl_1_10", "lvl_1_11", "lvl_1_12", "lvl_1_13",
};

constexpr std::string_view LIST_2_2[] = {
    "plainLevel",  "level_2_1_0", "level_2_1_1", "level_2_1_2", "level_2_1_3", "level_2_1_4",
    "level_2_1_5", "level_2_1_6", "level_2_1_7", "level_2_1_8", "level_2_1_9",
};

// Position decides the order, not the number in the name: segment 9 plays level_2_2_9 and segment
// 10 plays level_2_2_8.
constexpr std::string_view LIST_2_3[] = {
    "plainLevel",  "level_2_2_0", "level_2_2_1", "level_2_2_2", "level_2_2_3", "level_2_2_4",
    "level_2_2_5", "level_2_2_6", "level_2_2_7", "level_2_2_9", "level_2_2_8",
};

constexpr std::string_view LIST_2_4[] = {
    "plainLevel",  "level_2_3_0", "level_2_3_1", "level_2_3_2", "level_2_3_3", "level_2_3_4",
    "level_2_3_5", "level_2_3_6", "level_2_3_7", "level_2_3_8", "level_2_3_9",
};

constexpr std::string_view LIST_2_5[] = {
    "plainLevel",  "level_2_4_0", "level_2_4_1", "level_2_4_2", "level_2_4_3", "level_2_4_4",
    "level_2_4_5", "level_2_4_6", "level_2_4_7", "level_2_4_8", "level_2_4_9",
};

constexpr std::string_view LIST_3_1[] = {
    "plainLevel", "lvl_3_1",  "lvl_3_2",  "lvl_3_3",  "lvl_3_4",  "lvl_1_6",
    "lvl_3_5",    "lvl_3_6",  "lvl_3_7",  "lvl_3_8",  "lvl_3_9",  "lvl_3_10",
    "lvl_3_11",   "lvl_3_12", "lvl_3_13", "lvl_3_14", "lvl_3_15",
};

// From here on, sub-levels 2 to 5 add grids of other lists after their own ten. This one takes the
// first eight repeating names of LIST_3_1, which makes a cycle of 18.
constexpr std::string_view LIST_3_2[] = {
    "plainLevel",  "level_3_1_0", "level_3_1_1", "level_3_1_2", "level_3_1_3",
    "level_3_1_4", "level_3_1_5", "level_3_1_6", "level_3_1_7", "level_3_1_8",
    "level_3_1_9", "lvl_3_1",     "lvl_3_2",     "lvl_3_3",     "lvl_3_4",
    "lvl_1_6",     "lvl_3_5",     "lvl_3_6",     "lvl_3_7",
};

// Picks up LIST_3_1 at lvl_3_7, the name where LIST_3_2 stops, so that grid is in both.
constexpr std::string_view LIST_3_3[] = {
    "plainLevel",  "level_3_2_0", "level_3_2_1", "level_3_2_2", "level_3_2_3",
    "level_3_2_4", "level_3_2_5", "level_3_2_6", "level_3_2_7", "level_3_2_8",
    "level_3_2_9", "lvl_3_7",     "lvl_3_8",     "lvl_3_9",     "lvl_3_10",
    "lvl_3_11",    "lvl_3_12",    "lvl_3_13",    "lvl_3_14",    "lvl_3_15",
};

// Reuses numbers 0 to 5 of the level_3_1 and level_3_2 sets; LIST_3_5 takes 5 to 9 of both, so
// number 5 of each set is in both lists.
constexpr std::string_view LIST_3_4[] = {
    "plainLevel",  "level_3_3_0", "level_3_3_1", "level_3_3_2", "level_3_3_3", "level_3_3_4",
    "level_3_3_5", "level_3_3_6", "level_3_3_7", "level_3_3_8", "level_3_3_9", "level_3_1_0",
    "level_3_1_1", "level_3_1_2", "level_3_1_3", "level_3_1_4", "level_3_1_5", "level_3_2_0",
    "level_3_2_1", "level_3_2_2", "level_3_2_3", "level_3_2_4", "level_3_2_5",
};

constexpr std::string_view LIST_3_5[] = {
    "plainLevel",  "level_3_4_0", "level_3_4_1", "level_3_4_2", "level_3_4_3", "level_3_4_4",
    "level_3_4_5", "level_3_4_6", "level_3_4_7", "level_3_4_8", "level_3_4_9", "level_3_1_5",
    "level_3_1_6", "level_3_1_7", "level_3_1_8", "level_3_1_9", "level_3_3_0", "level_3_3_1",
    "level_3_3_2", "level_3_3_3", "level_3_3_4", "level_3_3_5", "level_3_2_5", "level_3_2_6",
    "level_3_2_7", "level_3_2_8", "level_3_2_9",
};

// Ends with the first five level_3_4 grids; LIST_4_2 ends with the other five.
constexpr std::string_view LIST_4_1[] = {
    "plainLevel",  "lvl_4_1",     "lvl_4_2",     "lvl_4_3",  "lvl_4_4",     "lvl_4_5",
    "lvl_4_6",     "lvl_4_7",     "lvl_4_8",     "lvl_4_9",  "lvl_4_10",    "lvl_4_11",
    "lvl_4_12",    "lvl_4_13",    "lvl_4_14",    "lvl_4_15", "level_3_4_0", "level_3_4_1",
    "level_3_4_2", "level_3_4_3", "level_3_4_4",
};

// lvl_4_7 stands at index 11 and again at 26, since the run from lvl_4_7 to lvl_4_15 is followed
// by lvl_4_1 to lvl_4_7.
constexpr std::string_view LIST_4_2[] = {
    "plainLevel",  "level_4_1_0", "level_4_1_1", "level_4_1_2", "level_4_1_3", "level_4_1_4",
    "level_4_1_5", "level_4_1_6", "level_4_1_7", "level_4_1_8", "level_4_1_9", "lvl_4_7",
    "lvl_4_8",     "lvl_4_9",     "lvl_4_10",    "lvl_4_11",    "lvl_4_12",    "lvl_4_13",
    "lvl_4_14",    "lvl_4_15",    "lvl_4_1",     "lvl_4_2",     "lvl_4_3",     "lvl_4_4",
    "lvl_4_5",     "lvl_4_6",     "lvl_4_7",     "level_3_4_5", "level_3_4_6", "level_3_4_7",
    "level_3_4_8", "level_3_4_9",
};

// Two grids come twice in the cycle of 37: level_4_1_5 at index 16 and 26, and lvl_4_7 at 17 and
// 37.
constexpr std::string_view LIST_4_3[] = {
    "plainLevel",  "level_4_2_0", "level_4_2_1", "level_4_2_2", "level_4_2_3", "level_4_2_4",
    "level_4_2_5", "level_4_2_6", "level_4_2_7", "level_4_2_8", "level_4_2_9", "level_4_1_0",
    "level_4_1_1", "level_4_1_2", "level_4_1_3", "level_4_1_4", "level_4_1_5", "lvl_4_7",
    "lvl_4_8",     "lvl_4_9",     "lvl_4_10",    "lvl_4_11",    "lvl_4_12",    "lvl_4_13",
    "lvl_4_14",    "lvl_4_15",    "level_4_1_5", "level_4_1_6", "level_4_1_7", "level_4_1_8",
    "level_4_1_9", "lvl_4_1",     "lvl_4_2",     "lvl_4_3",     "lvl_4_4",     "lvl_4_5",
    "lvl_4_6",     "lvl_4_7",
};

// level_4_1_0 to level_4_1_5 stand in full twice, at index 17 to 22 and 28 to 33, and level_4_2_5
// at 16 and 23, so the cycle of 33 holds 26 different grids.
constexpr std::string_view LIST_4_4[] = {
    "plainLevel",  "level_4_3_0", "level_4_3_1", "level_4_3_2", "level_4_3_3", "level_4_3_4",
    "level_4_3_5", "level_4_3_6", "level_4_3_7", "level_4_3_8", "level_4_3_9", "level_4_2_0",
    "level_4_2_1", "level_4_2_2", "level_4_2_3", "level_4_2_4", "level_4_2_5", "level_4_1_0",
    "level_4_1_1", "level_4_1_2", "level_4_1_3", "level_4_1_4", "level_4_1_5", "level_4_2_5",
    "level_4_2_6", "level_4_2_7", "level_4_2_8", "level_4_2_9", "level_4_1_0", "level_4_1_1",
    "level_4_1_2", "level_4_1_3", "level_4_1_4", "level_4_1_5",
};

// The longest cycle, 38 names, so segment 39 is level_4_4_0 again. level_4_2_0 to level_4_2_5 come
// at index 17 to 22 and once more at 33 to 38.
constexpr std::string_view LIST_4_5[] = {
    "plainLevel",  "level_4_4_0", "level_4_4_1", "level_4_4_2", "level_4_4_3", "level_4_4_4",
    "level_4_4_5", "level_4_4_6", "level_4_4_7", "level_4_4_8", "level_4_4_9", "level_4_3_0",
    "level_4_3_1", "level_4_3_2", "level_4_3_3", "level_4_3_4", "level_4_3_5", "level_4_2_0",
    "level_4_2_1", "level_4_2_2", "level_4_2_3", "level_4_2_4", "level_4_2_5", "level_4_3_5",
    "level_4_3_6", "level_4_3_7", "level_4_3_8", "level_4_3_9", "level_4_1_5", "level_4_1_6",
    "level_4_1_7", "level_4_1_8", "level_4_1_9", "level_4_2_0", "level_4_2_1", "level_4_2_2",
    "level_4_2_3", "level_4_2_4", "level_4_2_5",
};

} // namespace

// GameStageData finds an entry by position when given planet and sub-level, but by text when given
// a name, so the place, name and array of each row have to agree. Fewer than 20 rows would still
// compile and leave empty entries at the end.
const std::array<StageListEntry, STAGE_LIST_COUNT> STAGE_LISTS = {{
    {"masterArray_1_1", LIST_1_1}, {"masterArray_1_2", LIST_1_2}, {"masterArray_1_3", LIST_1_3},
    {"masterArray_1_4", LIST_1_4}, {"masterArray_1_5", LIST_1_5}, {"masterArray_2_1", LIST_2_1},
    {"masterArray_2_2", LIST_2_2}, {"masterArray_2_3", LIST_2_3}, {"masterArray_2_4", LIST_2_4},
    {"masterArray_2_5", LIST_2_5}, {"masterArray_3_1", LIST_3_1}, {"masterArray_3_2", LIST_3_2},
    {"masterArray_3_3", LIST_3_3}, {"masterArray_3_4", LIST_3_4}, {"masterArray_3_5", LIST_3_5},
    {"masterArray_4_1", LIST_4_1}, {"masterArray_4_2", LIST_4_2}, {"masterArray_4_3", LIST_4_3},
    {"masterArray_4_4", LIST_4_4}, {"masterArray_4_5", LIST_4_5},
}};

} // namespace game::stage_tables
