#pragma once

namespace game {

// Currency ids; the balance of each is the profile field "total_" + id.
struct CurrencyType {
    static constexpr const char* COINS = "coins";
    static constexpr const char* PAWS = "paws";
};

} // namespace game
