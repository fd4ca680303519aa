#pragma once

namespace game {

// The rewarded-video offers of the rewards screen.
struct InAppProductIds {
    static constexpr const char* EARN_COINS = "zv_earn_coins";
    static constexpr const char* EARN_PAWS = "zv_earn_paws";
    static constexpr const char* EARN_LIVES = "zv_earn_lives";
};

} // namespace game
