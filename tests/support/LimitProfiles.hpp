#pragma once

// Profiles whose counts stand at, near, past and below the ends of their ranges: the
// wallets, stars, lifetime counts and the rewards in the sub-quest records. Shared by the
// tests and the fuzz corpus writer.
#include "Application.hpp"
#include "profile/ProfileCodec.hpp"

#include "platform/serial/Amf3Value.hpp"

#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace limits {

using platform::Amf3Value;

constexpr int intMax = std::numeric_limits<int>::max();

// The counts a play, a purchase or a grant adds to.
inline const std::vector<std::string>& countNames() {
    static const std::vector<std::string> names = {"total_coins", "total_paws", "total_stars",
                                                   "gamePlays",   "fuelsTotal", "boostsTotal"};
    return names;
}

struct LimitProfile {
    const char* name;
    Amf3Value count;   // stored for every count of `countNames`
    Amf3Value reward;  // stored as every sub-quest record's reward
    Amf3Value awarded; // and as its awarded coins
    // What a launch reads them as.
    int countRead;
    int rewardRead;
    int awardedRead;
};

inline void PrintTo(const LimitProfile& row, std::ostream* out) {
    *out << row.name;
}

inline std::vector<LimitProfile> all() {
    return {
        {"AtTheLimit", Amf3Value::integer(intMax), Amf3Value::integer(550), Amf3Value::integer(550),
         intMax, 550, 550},
        // The wallet that once wrapped to a negative count after one play.
        {"NearTheLimit", Amf3Value::integer(2147483600), Amf3Value::integer(549),
         Amf3Value::integer(0), 2147483600, 549, 0},
        {"PastTheLimit", Amf3Value::number(3e9), Amf3Value::number(1e9), Amf3Value::number(1e12),
         intMax, 550, 550},
        {"FarPastTheLimit", Amf3Value::number(1e300), Amf3Value::integer(intMax),
         Amf3Value::number(-1e300), intMax, 550, 0},
        {"BelowZero", Amf3Value::integer(-1), Amf3Value::integer(-100), Amf3Value::integer(-5), 0,
         0, 0},
        {"FarBelowZero", Amf3Value::number(-3e9), Amf3Value::number(-1e12),
         Amf3Value::integer(std::numeric_limits<int>::min()), 0, 0, 0},
    };
}

// The profile the game holds now, as its file would store it, with the counts and every
// sub-quest record's reward and awarded coins replaced by the row's values.
inline std::shared_ptr<platform::Amf3Object> storedProfile(const LimitProfile& row) {
    auto object = game::ProfileCodec::buildProfileObject(0);
    for (const auto& name : countNames())
        object->set(name, row.count);
    for (int level = 1; level <= 4; ++level) {
        const auto* set = object->find("lvl_" + std::to_string(level) + "_objectives");
        const auto records = set && set->asObject() ? set->asObject()->find("challenges") : nullptr;
        if (!records || !records->asVector())
            continue;
        // Each record is one object shared by the set's three places.
        for (const auto& record : records->asVector()->objects) {
            if (auto fields = record.asObject()) {
                fields->set("reward", row.reward);
                fields->set("awardedCoins", row.awarded);
            }
        }
    }
    return object;
}

} // namespace limits
