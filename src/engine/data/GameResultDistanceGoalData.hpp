#pragma once

#include <string>

namespace game {

// A target passed in a play that won a hat.
struct GameResultDistanceGoalData {
    int distance;
    std::string petType;
    int hatType;

    GameResultDistanceGoalData(int distance_, std::string petType_, int hatType_)
        : distance(distance_), petType(std::move(petType_)), hatType(hatType_) {}
};

} // namespace game
