#pragma once

#include <string>

namespace game {

// One sub-quest of the profile with its progress. Shared: a set holds each record in
// three places.
struct ObjectiveChallengeData {
    std::string id; // "<sub-level>_<place>"
    std::string description;
    int reward = 0;
    int awardedCoins = 0;
    std::string requirementType;
    int requirementValue = 0;
    bool completed = false;

    ObjectiveChallengeData(std::string id_ = {}, std::string description_ = {}, int reward_ = 0,
                           std::string requirementType_ = {}, int requirementValue_ = 0,
                           bool completed_ = false)
        : id(std::move(id_)), description(std::move(description_)), reward(reward_),
          requirementType(std::move(requirementType_)), requirementValue(requirementValue_),
          completed(completed_) {}
};

} // namespace game
