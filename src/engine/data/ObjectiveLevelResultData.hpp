#pragma once

namespace game {

// The tally of one sub-level's sub-quests.
struct ObjectiveLevelResultData {
    int count = 0;
    int total = 0;
    bool completed = false;
};

} // namespace game
