#pragma once

#include <string>

namespace game {

// The definition of one sub-quest in the fixed tables; never saved.
struct ObjectiveChallengeInfo {
    std::string description;
    int reward = 0;
    std::string requirementType;
    int requirementValue = 0;

    ObjectiveChallengeInfo(std::string description_ = {}, int reward_ = 0,
                           std::string requirementType_ = {}, int requirementValue_ = 0)
        : description(std::move(description_)), reward(reward_),
          requirementType(std::move(requirementType_)), requirementValue(requirementValue_) {}
};

} // namespace game
