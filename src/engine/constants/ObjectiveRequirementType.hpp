/*
 * Names the quest counters and gathers them in one array, so that code can go through them all.
 */
#pragma once

#include <array>
#include <string_view>

namespace game {

// The counters a sub-quest may test, by the name under which `Application` resolves them.
struct ObjectiveRequirementType {
    static constexpr std::string_view COINS = "coins";
    // The text differs from the constant's name, and the text is what a lookup has to match.
    static constexpr std::string_view CANNON_DISTANCE = "cannonBoostDist";
    static constexpr std::string_view FUELS = "fuels";
    static constexpr std::string_view PAWS = "paws";
    static constexpr std::string_view SLIDE_DISTANCE = "slideDist";
    static constexpr std::string_view NEAR_MISS = "nearMiss";
    static constexpr std::string_view BOOST_DISTANCE = "boostDist";
    static constexpr std::string_view FUELS_TOTAL = "fuelsTotal";
    static constexpr std::string_view BOOSTS_TOTAL = "boostsTotal";
    static constexpr std::string_view PETS_USED = "petsUsed";
    static constexpr std::string_view RUN_DISTANCE = "runDist";
    static constexpr std::string_view BOOSTS = "boosts";

    // The size is written by hand: a new counter needs an entry here and a size of 13. Too many
    // entries fail to compile, while too few leave empty names at the end.
    static constexpr std::array<std::string_view, 12> all = {
        COINS,          CANNON_DISTANCE, FUELS,        PAWS,      SLIDE_DISTANCE, NEAR_MISS,
        BOOST_DISTANCE, FUELS_TOTAL,     BOOSTS_TOTAL, PETS_USED, RUN_DISTANCE,   BOOSTS};
};

} // namespace game
