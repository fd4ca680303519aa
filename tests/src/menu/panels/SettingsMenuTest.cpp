/*
 * Drives the settings panel with taps, keys, back steps and alert answers, then checks coins,
 * saves, navigation entries and whether the panel is closing. The fixture opens the panel over the
 * main menu with two entries on the navigation stack: an exit handler at the bottom and the
 * panel's own closing step above it. An open panel therefore means a length of 2 and a closed one
 * a length of 1, while exits has to stay 0. The reset tests go through the fixture's scripted
 * alert service, except one that swaps in a service that throws.
 */
#include "PanelFixture.hpp"

#include "menu/panels/SettingsMenu.hpp"
#include "utils/NavigationStack.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using game::Application;
using game::NavigationStack;
using game::SettingsMenu;

namespace {

class SettingsMenuTest : public PanelFixture {
protected:
    // The order matters: the exit handler is pushed before the panel's entry, so one back step
    // closes the panel and a wrongly repeated one would show up in exits.
    void SetUp() override {
        PanelFixture::SetUp();
        showHolder();
        holder->showMainMenuScene();
        NavigationStack::addEvent([this] { ++exits; });
        // As the main menu opens it.
        const game::MenuOverlay overlay = SettingsMenu::makeOverlay();
        menu = std::dynamic_pointer_cast<SettingsMenu>(overlay.view);
        overlay.playIn();
        holder->addChild(overlay.view);
        // The lambda holds its own copy of the overlay, so playOut can still be called after SetUp
        // has returned.
        NavigationStack::addEvent([overlay] { overlay.playOut({}); });
        run(0.6);
        // These values are set after opening and differ from what a reset leaves, so 4321 coins
        // still there proves that nothing was reset. The counters are cleared last to leave out
        // whatever opening the panel recorded.
        Application::total_coins = 4321;
        Application::gamePlays = 7;
        mainMenus = 0;
        events.clear();
    }

    std::shared_ptr<SettingsMenu> menu;
    int exits = 0;
};

struct AlertAnswer {
    const char* name;
    // Position in the alert's button list, so 0 is Cancel and 1 is Confirm; -1 stands for closing
    // the alert without choosing a button.
    int button;
    bool resets;
};

class SettingsAlertAnswers : public SettingsMenuTest,
                             public ::testing::WithParamInterface<AlertAnswer> {};

TEST_P(SettingsAlertAnswers, OnlyConfirmResets) {
    tap(*menu->resetSaveButton);
    ASSERT_EQ(alerts.openCount(), 1u);
    const auto& alert = alerts.shown().back();
    EXPECT_EQ(alert.title, "Are You Sure");
    EXPECT_EQ(alert.message,
              "This will reset your progress in the campaign and all coins and paw tokens");
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"Cancel", "Confirm"}));
    // The button is off while the alert is open, so a second tap cannot stack another alert. It
    // comes back after each of the three answers, as the last check shows.
    EXPECT_FALSE(menu->resetSaveButton->touchable());

    alerts.pressButton(GetParam().button);
    if (GetParam().resets) {
        EXPECT_EQ(Application::total_coins, 0);
        EXPECT_EQ(Application::gamePlays, 7) << "a reset keeps the play count";
        EXPECT_GE(saves(), 1);
        EXPECT_TRUE(menu->isClosing());
        EXPECT_EQ(mainMenus, 1);
        // Closing by a confirmed reset has to take the panel's own entry off the stack, from 2 to
        // 1, without running the exit handler below it.
        EXPECT_EQ(NavigationStack::getLength(), 1) << "the exit handler is on top again";
        EXPECT_EQ(exits, 0);
    } else {
        EXPECT_EQ(Application::total_coins, 4321);
        EXPECT_EQ(saves(), 0);
        EXPECT_FALSE(menu->isClosing());
        EXPECT_EQ(mainMenus, 0);
        EXPECT_EQ(NavigationStack::getLength(), 2);
    }
    EXPECT_TRUE(menu->resetSaveButton->touchable());
}

INSTANTIATE_TEST_SUITE_P(Answers, SettingsAlertAnswers,
                         ::testing::Values(AlertAnswer{"Confirm", 1, true},
                                           AlertAnswer{"Cancel", 0, false},
                                           AlertAnswer{"Dismissed", -1, false}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

class SettingsAlertKeys
    : public SettingsMenuTest,
      public ::testing::WithParamInterface<platform::ScriptedAlertService::Key> {};

// Escape closes the settings panel elsewhere, so a player may well press it here.
TEST_P(SettingsAlertKeys, NoKeyConfirmsTheReset) {
    tap(*menu->resetSaveButton);
    ASSERT_EQ(alerts.openCount(), 1u);
    // The alert is marked as destroying data, and under that mark neither Escape nor Return may
    // count as Confirm.
    EXPECT_EQ(alerts.shown().back().choice, platform::AlertChoice::DestroysData);
    alerts.pressKey(GetParam());
    EXPECT_EQ(Application::total_coins, 4321);
    EXPECT_EQ(saves(), 0);
    EXPECT_FALSE(menu->isClosing());
    EXPECT_TRUE(menu->resetSaveButton->touchable());
}

INSTANTIATE_TEST_SUITE_P(EscapeAndReturn, SettingsAlertKeys,
                         ::testing::Values(platform::ScriptedAlertService::Key::Escape,
                                           platform::ScriptedAlertService::Key::Return));

// The back step has already used up the panel's entry when Confirm arrives. The reset still
// happens, but a second step back from it would run the exit handler and raise exits to 1.
TEST_F(SettingsMenuTest, AResetConfirmedWhileThePanelClosesDoesNotQuit) {
    tap(*menu->resetSaveButton);
    NavigationStack::triggerLast(); // the back key, while the alert is up
    ASSERT_TRUE(menu->isClosing());
    alerts.pressButton(1);
    EXPECT_EQ(Application::total_coins, 0);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(NavigationStack::getLength(), 1);
    EXPECT_EQ(mainMenus, 1);
    run(0.4);
    EXPECT_TRUE(menu->isDisposed());
    EXPECT_EQ(exits, 0);
}

// With no alert service available there is nothing to ask with, so the tap itself resets and shows
// the main menu.
TEST_F(SettingsMenuTest, WithoutAlertsOneTapResets) {
    alerts.setAvailable(false);
    tap(*menu->resetSaveButton);
    EXPECT_TRUE(alerts.shown().empty());
    EXPECT_EQ(Application::total_coins, 0);
    EXPECT_EQ(mainMenus, 1);
}

class SettingsCloseKeys : public SettingsMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(SettingsCloseKeys, CloseThroughTheStackOnce) {
    // The parameter is a key code: 80 is P and 27 is Escape.
    stage->dispatchKeyDown(GetParam());
    EXPECT_TRUE(menu->isClosing());
    EXPECT_EQ(NavigationStack::getLength(), 1);
    // A second press during the exit leaves the exit handler alone.
    stage->dispatchKeyDown(GetParam());
    EXPECT_EQ(exits, 0);
    run(0.4);
    EXPECT_EQ(menu->parent(), nullptr);
    EXPECT_TRUE(menu->isDisposed());
}

INSTANTIATE_TEST_SUITE_P(PAndEscape, SettingsCloseKeys, ::testing::Values(80, 27));

TEST_F(SettingsMenuTest, OtherKeysAndThePanelFaceLeaveItOpen) {
    // Key 32 is the space bar, which the panel ignores, as it does a touch on its own face.
    stage->dispatchKeyDown(32);
    touchAt(300, 200);
    EXPECT_FALSE(menu->isClosing());
}

TEST_F(SettingsMenuTest, TheBackKeyCloses) {
    NavigationStack::triggerLast();
    EXPECT_TRUE(menu->isClosing());
    run(0.4);
    EXPECT_TRUE(menu->isDisposed());
    EXPECT_EQ(exits, 0);
}

TEST_F(SettingsMenuTest, ATouchBesideThePanelCloses) {
    touchAt(20, 20);
    EXPECT_TRUE(menu->isClosing());
    EXPECT_EQ(NavigationStack::getLength(), 1);
}

// Here the exit has run to its end before Confirm arrives, so the late answer must leave the coins
// alone. While the panel is still closing, the same answer does reset.
TEST_F(SettingsMenuTest, AnAnswerAfterThePanelClosedDoesNothing) {
    tap(*menu->resetSaveButton);
    NavigationStack::triggerLast();
    run(0.4);
    alerts.pressButton(1);
    EXPECT_EQ(Application::total_coins, 4321);
    EXPECT_EQ(exits, 0);
}

// An alert service that fails when asked to show.
class ThrowingAlerts : public platform::AlertService {
public:
    // Reporting itself available sends the panel down the asking path; otherwise one tap would
    // reset directly and showAlert would not be reached.
    bool available() const override { return true; }
    void showAlert(const std::string&, const std::string&, const std::vector<std::string>&,
                   platform::AlertChoice, CloseHandler) override {
        throw std::runtime_error("no dialog");
    }
};

// The button goes off before the alert is asked for, and since no answer comes back, nothing turns
// it on again. The exception must not leave the tap either.
TEST_F(SettingsMenuTest, AFailingAlertResetsNothingAndKeepsTheButtonOff) {
    ThrowingAlerts failing;
    game::PanelServices::alerts = &failing;
    tap(*menu->resetSaveButton);
    EXPECT_EQ(Application::total_coins, 4321);
    EXPECT_FALSE(menu->resetSaveButton->touchable());
    EXPECT_FALSE(menu->isClosing());
    // The service pointer refers to a local object, so it has to be put back before that object
    // goes out of scope.
    game::PanelServices::alerts = &alerts;
}

} // namespace
