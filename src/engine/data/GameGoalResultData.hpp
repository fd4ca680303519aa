#pragma once

#include <string>

namespace game {

// A distance target passed during the current play.
struct GameGoalResultData {
    std::string petType;
    int distanceTarget;

    GameGoalResultData(std::string petType_, int distanceTarget_)
        : petType(std::move(petType_)), distanceTarget(distanceTarget_) {}
};

} // namespace game
