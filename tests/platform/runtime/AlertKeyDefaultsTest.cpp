/*
 * Checks which button of an alert the Escape and Return keys press, for one to three buttons and
 * for both kinds of choice.
 */
#include "platform/runtime/AlertKeyDefaults.hpp"

#include <gtest/gtest.h>

namespace {

using platform::AlertChoice;
using platform::AlertKeyDefaults;

TEST(AlertKeyDefaults, EscapeCancelsAndReturnNeverDestroys) {
    struct Case {
        std::size_t buttons;
        AlertChoice choice;
        int escape;
        int enter;
    };
    // Escape stays on button 0 throughout. Return takes the last button of an ordinary alert, so 2
    // of three, but falls back to 0 when the choice destroys data.
    const Case cases[] = {
        {1, AlertChoice::Ordinary, 0, 0},     {2, AlertChoice::Ordinary, 0, 1},
        {3, AlertChoice::Ordinary, 0, 2},     {1, AlertChoice::DestroysData, 0, 0},
        {2, AlertChoice::DestroysData, 0, 0}, {3, AlertChoice::DestroysData, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.buttons) + " buttons, destroys data " +
                     std::to_string(c.choice == AlertChoice::DestroysData));
        const auto keys = AlertKeyDefaults::of(c.buttons, c.choice);
        EXPECT_EQ(keys.escapeButton, c.escape);
        EXPECT_EQ(keys.returnButton, c.enter);
    }
}

} // namespace
