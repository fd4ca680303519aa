#pragma once

#include "engine/data/GameSessionResultData.hpp"

#include <memory>

namespace game {

// Settles a finished play into the profile: coins for distance, the coins and paw
// tokens collected, sub-quests met, targets passed with their hats, the next target and
// sub-level, the best distance and the play counters. It saves once and leaves the
// record in `Application::sessionResults`.
class PlayTally {
public:
    static std::shared_ptr<GameSessionResultData> tally(int planet, int subLevel);

    // One coin for every 40.5 metres begun.
    static int distanceCoins(int metres);
};

} // namespace game
