/*
 * Feeds one table of int counts and 64-bit amounts to both forms of the add, the one returning the
 * sum and the one changing its argument.
 */
#include "profile/SaturatingAdd.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

TEST(SaturatingAdd, StopsAtEitherEndOfTheInt) {
    struct Case {
        int count;
        std::int64_t amount;
        int sum;
    };
    // 2147483600 + 500 passes 2147483647 and stops there. In the last row the low 32 bits of 2^40
    // are zero, so narrowing first would give -5.
    const Case cases[] = {
        {0, 5, 5},
        {2147483600, 500, intMax},
        {intMax, 1, intMax},
        {intMax, 0, intMax},
        {intMax, -2000, intMax - 2000},
        {0, -1, -1},
        {intMin, -1, intMin},
        {intMin, intMax, -1},
        {0, std::numeric_limits<std::int64_t>::max(), intMax},
        {0, std::numeric_limits<std::int64_t>::min(), intMin},
        {-5, std::int64_t{1} << 40, intMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " + " + std::to_string(c.amount));
        EXPECT_EQ(game::saturatingAdd(c.count, c.amount), c.sum);
        int count = c.count;
        game::addSaturating(count, c.amount);
        EXPECT_EQ(count, c.sum);
    }
}

} // namespace
