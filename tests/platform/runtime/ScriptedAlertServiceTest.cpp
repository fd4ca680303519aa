/*
 * Shows two alerts and closes them by scripted presses, each passing its button index to the
 * alert's callback.
 */
#include "platform/runtime/ScriptedAlertService.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ScriptedAlertService, RecordsAlertsAndReportsThePressedButton) {
    platform::ScriptedAlertService alerts;
    std::vector<int> closedWith;
    alerts.showAlert("Startup Failed", "message", {}, [&](int b) { closedWith.push_back(b); });
    alerts.showAlert("Two", "choose", {"Yes", "No"}, [&](int b) { closedWith.push_back(b); });

    ASSERT_EQ(alerts.shown().size(), 2u);
    // An empty button list is shown as a single OK button.
    EXPECT_EQ(alerts.shown()[0].buttons, (std::vector<std::string>{"OK"}));
    EXPECT_EQ(alerts.openCount(), 2u);
    EXPECT_TRUE(closedWith.empty()); // nothing closes by itself

    EXPECT_TRUE(alerts.pressButton(0));
    EXPECT_TRUE(alerts.pressButton(1));
    // Both alerts are closed by now, so the press finds nothing and reports false.
    EXPECT_FALSE(alerts.pressButton(0));
    EXPECT_EQ(closedWith, (std::vector<int>{0, 1}));
}

} // namespace
