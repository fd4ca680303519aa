#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// The counts the profile keeps (wallets, stars, lifetime counts, rewards) are ints that
// must never wrap: an add that would pass the type's limit stops at it.
inline int saturatingAdd(int count, std::int64_t amount) {
    constexpr std::int64_t low = std::numeric_limits<int>::min();
    constexpr std::int64_t high = std::numeric_limits<int>::max();
    // Far enough to reach either end from any count, near enough not to overflow the sum.
    amount = std::clamp(amount, low - high, high - low);
    return static_cast<int>(std::clamp(count + amount, low, high));
}

inline void addSaturating(int& count, std::int64_t amount) {
    count = saturatingAdd(count, amount);
}

} // namespace game
