/*
 * Opens the sub-level selection for planet 2 and checks that its parts agree with the profile: the
 * row of buttons, the distance label, the title and the list of sub-quests. A test writes the
 * profile first and then calls open(), since the menu reads it while it is created. Taps go
 * straight to the row's handlers and must update the profile, the buttons and the labels together.
 * Overlays such as the hint and the rating prompt are recorded and counted.
 */
#include "src/menu/MenuFixture.hpp"

#include "engine/data/ObjectiveProgressData.hpp"
#include "menu/postplay/ObjectivesLabel.hpp"
#include "menu/preplay/BestDistanceLabel.hpp"
#include "menu/preplay/DistanceTargetLabel.hpp"
#include "menu/preplay/PlanetRow.hpp"
#include "menu/preplay/PrepareGameObjectiveLabel.hpp"
#include "menu/preplay/PrepareGameObjectivesMenu.hpp"
#include "menu/preplay/PrepareGameSubLevelSelectMenu.hpp"
#include "menu/preplay/SubLevelButton.hpp"
#include "menu/preplay/SubLevelMenu.hpp"
#include "menu/preplay/SubLevelProgressBar.hpp"

using game::Application;
using game::PrepareGameSubLevelSelectMenu;

namespace {

class SubLevelSelectionTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        recordOverlays();
        showPlainScene();
        Application::selectedLevel = 2;
        Application::planet_2 = true;
        Application::currentSubLevel = 1;
    }
    void TearDown() override {
        if (menu) {
            menu->dispose();
        }
        MenuFixture::TearDown();
    }
    // Clears the events after the entrance, so a test that cares about events raised during
    // creation has to create the menu itself.
    void open() {
        menu = PrepareGameSubLevelSelectMenu::create(menuHooks);
        menu->animateIn();
        events.clear();
    }
    game::SubLevelMenu& row() { return *menu->subLevelMenu; }
    // Null for a sub-level that is still locked. Numbers start at 1.
    std::shared_ptr<game::SubLevelButton> button(int n) { return row().unlocked[n - 1]; }
    // Completed rows carry a star after their name, so a single comparison covers both order and
    // state.
    std::vector<std::string> rowNames() {
        std::vector<std::string> names;
        for (const auto& r : menu->objectivesMenu->rows) {
            names.push_back(r->name() + (r->isComplete() ? "*" : ""));
        }
        return names;
    }
    // The header is the first child of the list's container; the result is null if something else
    // stands there.
    std::shared_ptr<game::ObjectivesLabel> header() {
        return std::dynamic_pointer_cast<game::ObjectivesLabel>(
            menu->objectivesMenu->getContainer()->getChildAt(0));
    }

    std::shared_ptr<PrepareGameSubLevelSelectMenu> menu;
};

TEST_F(SubLevelSelectionTest, AFreshPlanetShowsSubLevelOneAndItsFirstTarget) {
    open();
    ASSERT_NE(button(1), nullptr);
    EXPECT_TRUE(button(1)->getIsSelected());
    for (int n = 2; n <= 5; ++n) {
        EXPECT_EQ(button(n), nullptr) << n;
        // A locked sub-level still has its place in the row, only without an unlocked button.
        EXPECT_NE(row().buttons[n - 1], nullptr) << n;
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(button(1)->bar->isFilled(k));
    }
    // Just one of the two distance labels is attached at a time; the other has no parent.
    EXPECT_EQ(menu->shownDistanceLabel(), menu->distanceTargetLabel);
    EXPECT_EQ(menu->bestDistanceLabel->parent(), nullptr);
    EXPECT_EQ(menu->distanceTargetLabel->valueText->text(),
              game::PlanetRow::metres(Application::planetTarget_2[0][0]));
    ASSERT_NE(header(), nullptr);
    EXPECT_EQ(header()->text->text(),
              "0 of " + std::to_string(Application::lvl_2_objectives->getLevelResults(1).total) +
                  " Sub-Quests Complete");
    EXPECT_EQ(menu->titleText->text(), Application::getLevelName(2, 1));
}

TEST_F(SubLevelSelectionTest, BarsFollowTargetsPassedAndAllPassedShowsTheBestDistance) {
    Application::planetLevel_2 = 4;
    // Each number is the count of targets passed in that sub-level, so 2 fills the bars at index 0
    // and 1 and leaves index 2 empty.
    Application::planetProgress_2 = {3, 2, 1, 0, 0};
    Application::bestDist_2 = {2345, 0, 0, 0, 0};
    open();
    const int filled[4] = {3, 2, 1, 0};
    for (int n = 1; n <= 4; ++n) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(button(n)->bar->isFilled(k), k < filled[n - 1]) << n << " " << k;
        }
    }
    EXPECT_EQ(button(5), nullptr);
    // Sub-level 1 has all three targets passed and so no next target to show; the best distance
    // takes its place.
    EXPECT_EQ(menu->shownDistanceLabel(), menu->bestDistanceLabel);
    EXPECT_EQ(menu->bestDistanceLabel->parent(), menu->header.get());
    EXPECT_EQ(menu->distanceTargetLabel->parent(), nullptr);
    EXPECT_EQ(menu->bestDistanceLabel->valueText->text(), "2345m");
}

TEST_F(SubLevelSelectionTest, ChoosingASubLevelSavesItAndRefreshesTheScreen) {
    Application::planetLevel_2 = 3;
    Application::planetProgress_2 = {3, 1, 0, 0, 0};
    open();
    button(2)->setSelected(false); // nothing: it is not selected
    row().onSubLevelTapped(2);
    EXPECT_EQ(Application::currentSubLevel, 2u);
    EXPECT_FALSE(button(1)->getIsSelected());
    EXPECT_TRUE(button(2)->getIsSelected());
    // The selected button is closed to touch and the one left behind opens again, so the player
    // can go back to it.
    EXPECT_TRUE(button(1)->touchable());
    EXPECT_FALSE(button(2)->touchable());
    EXPECT_NE(std::find(events.begin(), events.end(), "bus:ApplicationEvent:DATA_SAVED"),
              events.end());
    EXPECT_EQ(menu->titleText->text(), Application::getLevelName(2, 2));
    EXPECT_EQ(menu->shownDistanceLabel(), menu->distanceTargetLabel);
    // Sub-level 2 has one target passed, so the next one is at index 1 of its row, which also has
    // index 1.
    EXPECT_EQ(menu->distanceTargetLabel->valueText->text(),
              game::PlanetRow::metres(Application::planetTarget_2[1][1]));

    // The selected button takes no second tap.
    events.clear();
    row().onSubLevelTapped(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(SubLevelSelectionTest, ALockedSubLevelShowsTheHintAndChangesNothing) {
    open();
    row().onLockedTapped();
    EXPECT_EQ(count("unlockHint"), 1);
    // The hint hangs on the scene holder, above the scene itself.
    EXPECT_EQ(made.back()->view->parent(), holder.get());
    EXPECT_EQ(Application::currentSubLevel, 1u);
    EXPECT_TRUE(button(1)->getIsSelected());
    EXPECT_TRUE(events.empty());
    // Unlike the rating prompt, the hint comes back at each tap.
    row().onLockedTapped();
    EXPECT_EQ(count("unlockHint"), 2);
}

// Sub-levels count from 1, so a stored 0 is raised to 1 in the profile too, not just on the
// screen.
TEST_F(SubLevelSelectionTest, StoredZeroShowsSubLevelOne) {
    Application::currentSubLevel = 0;
    open();
    EXPECT_EQ(Application::currentSubLevel, 1u);
    EXPECT_TRUE(button(1)->getIsSelected());
    EXPECT_EQ(menu->titleText->text(), Application::getLevelName(2, 1));
}

TEST_F(SubLevelSelectionTest, ASubLevelBeyondTheUnlockedOnesComesBackIntoRangeUnsaved) {
    Application::currentSubLevel = 4; // chosen on another planet before the app closed
    Application::planetLevel_2 = 2;
    events.clear();
    // Created directly, because open() would clear the events and hide a save made during
    // creation.
    menu = PrepareGameSubLevelSelectMenu::create(menuHooks);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Application::currentSubLevel, 2u);
    EXPECT_TRUE(button(2)->getIsSelected());
    EXPECT_EQ(menu->titleText->text(), Application::getLevelName(2, 2));
    // The row must still work after the correction from 4 to 2.
    row().onSubLevelTapped(1);
    EXPECT_TRUE(button(1)->getIsSelected());
    EXPECT_EQ(Application::currentSubLevel, 1u);
}

// Expects two groups, open before completed, with the stored order kept inside each. With three
// sub-quests and the first and third done, the names read second, first*, third*.
TEST_F(SubLevelSelectionTest, CompletedSubQuestsFollowTheOpenOnesEachInStoredOrder) {
    const auto& challenges = Application::lvl_2_objectives->getLevelChallenges(1);
    ASSERT_GE(challenges.size(), 3u);
    challenges[0]->completed = true;
    challenges[2]->completed = true;
    open();
    std::vector<std::string> expected;
    for (const bool done : {false, true}) {
        for (const auto& c : challenges) {
            if (c->completed == done) {
                expected.push_back(c->id + (done ? "*" : ""));
            }
        }
    }
    EXPECT_EQ(rowNames(), expected);
    // The last row belongs to the completed group, so it must be faded and have a tick.
    const auto& done = *menu->objectivesMenu->rows.back();
    EXPECT_DOUBLE_EQ(done.descriptionText->alpha(), game::PrepareGameObjectiveLabel::DONE_ALPHA);
    EXPECT_NE(done.tick, nullptr);
    EXPECT_EQ(header()->text->text().substr(0, 5), "2 of ");
    for (std::size_t i = 0; i < menu->objectivesMenu->rows.size(); ++i) {
        // Rows are 40 units apart and start at 32: 32, 72, 112 and so on.
        EXPECT_DOUBLE_EQ(menu->objectivesMenu->rows[i]->y(), 32 + 40.0 * i);
    }
}

// The prompt needs both a counter at 0 and a player who has not rated. Showing it sets the counter
// to 30, so the next opening stays quiet.
TEST_F(SubLevelSelectionTest, RateUsComesOnceWhenTheCounterRunsOut) {
    Application::rateWaitGameplays = 0;
    Application::hasRated = false;
    open();
    EXPECT_EQ(count("rateUs"), 1);
    EXPECT_EQ(Application::rateWaitGameplays, 30);
    EXPECT_TRUE(tracked("event rate_app show"));
    // Disposed before reopening, because open() replaces the pointer and TearDown disposes only
    // the menu it holds last.
    menu->dispose();
    open();
    EXPECT_EQ(count("rateUs"), 1);

    menu->dispose();
    // The counter is at 0 again, so only hasRated can hold the prompt back here. The count covers
    // the whole test and therefore stays at 1.
    Application::rateWaitGameplays = 0;
    Application::hasRated = true;
    open();
    EXPECT_EQ(count("rateUs"), 1);
}

TEST_F(SubLevelSelectionTest, SelectedButtonPulsesUntilDeselectedOrDisposed) {
    Application::planetLevel_2 = 2;
    open();
    const auto selected = button(1);
    ASSERT_NE(selected->selectedMotion, nullptr);
    run(0.25);
    // The pulse grows the inner part above its normal size; deselecting must set it back to
    // exactly 1.
    EXPECT_GT(selected->inner->scaleX(), 1);
    row().onSubLevelTapped(2);
    EXPECT_EQ(selected->selectedMotion, nullptr);
    EXPECT_DOUBLE_EQ(selected->inner->scaleX(), 1);
    run(3); // the entrance is over; the pulses of button 2 and Launch are left
    EXPECT_EQ(engine->getObjects().getLength(), 2);
    menu->dispose();
    // Disposing the menu must stop both remaining pulses, as the engine would otherwise go on
    // moving parts of a closed menu.
    EXPECT_EQ(engine->getObjects().getLength(), 0);
}

} // namespace
