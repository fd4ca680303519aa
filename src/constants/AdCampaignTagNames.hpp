#pragma once

namespace game {

// Placement tags handed to the rewarded-video mediation service.
struct AdCampaignTagNames {
    static constexpr const char* REWARD_COINS = "reward-coins";
    static constexpr const char* REWARD_PAWS = "reward-paws";
    // Its row is always shown disabled, so no video is requested with it.
    static constexpr const char* REWARD_LIVES = "reward-lives";
};

} // namespace game
