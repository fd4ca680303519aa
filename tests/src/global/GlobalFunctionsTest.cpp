/*
 * Covers two small helpers: toNumber, which writes an integer with commas between groups of three
 * digits, and callHandler, which binds arguments to a function and gives back a callable without
 * arguments.
 */
#include "global/CallHandler.hpp"
#include "global/ToNumber.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

TEST(ToNumberTest, GroupsDigitsByThreeFromTheRight) {
    // 999 against 1000 is where the first comma appears, and the sign does not count as a digit.
    // INT_MIN has no positive counterpart in 32 bits, so negating it first would overflow.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {13000, "13,000"},
        {17000, "17,000"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {1234567, "1,234,567"},
        {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(toNumber(value), text) << value;
    }
}

TEST(CallHandlerTest, BindsValuesNowAndObjectsByReference) {
    std::vector<std::string> calls;
    int row = 3;
    auto label = std::make_shared<std::string>("before");
    auto handler = callHandler(
        [&](int r, const std::shared_ptr<std::string>& text) {
            calls.push_back(std::to_string(r) + ":" + *text);
            return 99; // dropped
        },
        row, label);
    // `row` was copied as 3 when bound, so this change is not seen. The label was bound as a
    // shared pointer, so its new text is, and both calls give "3:after".
    row = 4;
    *label = "after";
    handler();
    handler();
    EXPECT_EQ(calls, (std::vector<std::string>{"3:after", "3:after"}));
}

} // namespace
} // namespace game
