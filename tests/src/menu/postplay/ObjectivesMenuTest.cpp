/*
 * Checks how the awards screen presents the quests of a play in its slots and uses up those that
 * were met. The tests fill the session record with open and met quests, show the screen and let
 * time run. Each award takes its quest out of the record, so a screen built later from the same
 * record starts with what is left. When the whole sub-level is complete, a medal takes the place
 * of the slots, either at once or after the awards.
 */
#include "PostPlayFixture.hpp"

#include "menu/postplay/ObjectivesMenu.hpp"
#include "messages/ObjectivesCompleteMessage.hpp"

using game::Application;
using game::ObjectiveChallengeData;
using game::ObjectivesMenu;

namespace {

class ObjectivesMenuTest : public PostPlayFixture {
protected:
    // The screen reads the session record while it is built, so a test has to fill the record
    // before calling this.
    std::shared_ptr<ObjectivesMenu> show() {
        menu = std::make_shared<ObjectivesMenu>();
        gameScene->addChild(menu);
        menu->init();
        menu->animateIn();
        return menu;
    }
    void TearDown() override {
        if (menu) {
            menu->dispose();
        }
        PostPlayFixture::TearDown();
    }
    // Hand-made open sub-quests, `met` of them met by the play.
    std::vector<std::shared_ptr<ObjectiveChallengeData>> handMade(int count, std::vector<int> met) {
        // Each quest is one shared object in the returned list and in the record, so tests can
        // compare pointers. Indices in met must be below count. The amounts are 100, 200, 300 and
        // so on.
        std::vector<std::shared_ptr<ObjectiveChallengeData>> list;
        auto& result = *Application::sessionResults;
        for (int i = 0; i < count; ++i) {
            list.push_back(std::make_shared<ObjectiveChallengeData>(
                "1_" + std::to_string(i), "Quest " + std::to_string(i), 100 * (i + 1)));
            result.currentObjectives.push_back(list.back());
        }
        for (const int i : met) {
            list[i]->completed = true;
            result.completedObjectives.push_back(list[i]);
        }
        return list;
    }
    // Slots are numbered from 1, while the quest texts count from 0: at the start slot 1 shows
    // Quest 0.
    std::string currentText(int slot) const {
        return menu->slotAt(slot)->current->descriptionText->text();
    }
    std::shared_ptr<ObjectivesMenu> menu;
};

TEST_F(ObjectivesMenuTest, APlayThatMetNothingShowsTheOpenQuestsAndAwardsNothing) {
    const auto list = handMade(2, {});
    show();
    EXPECT_EQ(menu->coinText->text(), "0");
    EXPECT_EQ(menu->titleText->text(), Application::getLevelName(1, 1));
    EXPECT_EQ(currentText(1), "Quest 0");
    EXPECT_EQ(currentText(2), "Quest 1");
    EXPECT_TRUE(menu->slotAt(3)->isEmpty());
    EXPECT_DOUBLE_EQ(menu->slotAt(3)->y(), 30 + 160);
    // Four seconds is well past the time at which awards begin in the other tests, so a count
    // still at 0 means that none was started.
    run(4);
    EXPECT_EQ(menu->animateNextObjectiveCount, 0);
    EXPECT_EQ(Application::sessionResults->currentObjectives.size(), 2u);
}

TEST_F(ObjectivesMenuTest, AwardsArePresentedOnceAndARebuiltScreenShowsOnlyWhatIsStillOpen) {
    const auto list = handMade(3, {0, 2});
    // Quests 0 and 2 are the met ones, worth 100 and 300. The screen shows this stored sum; the
    // test has to set it because handMade only fills the lists.
    Application::sessionResults->objectiveCoins = 400;
    const int coins = Application::total_coins;
    const int savesBefore = saves();
    show();
    EXPECT_EQ(menu->coinText->text(), "400");
    // The awards start one after the other: one has begun by 1.1 s, the second by 1.6 s, and the
    // count is back at 0 once both have finished.
    run(1.1);
    EXPECT_EQ(menu->animateNextObjectiveCount, 1);
    run(0.5);
    EXPECT_EQ(menu->animateNextObjectiveCount, 2);
    run(3);
    EXPECT_EQ(menu->animateNextObjectiveCount, 0);
    const auto& result = *Application::sessionResults;
    EXPECT_TRUE(result.completedObjectives.empty());
    // Only the unmet quest is left in the record. On this screen it stays in slot 2, and slot 1
    // remains cleared.
    ASSERT_EQ(result.currentObjectives.size(), 1u);
    EXPECT_EQ(result.currentObjectives[0], list[1]);
    EXPECT_TRUE(menu->slotAt(1)->isCleared());
    EXPECT_FALSE(menu->slotAt(2)->isCleared());
    // The tally paid; the screen only presents.
    EXPECT_EQ(Application::total_coins, coins);
    EXPECT_EQ(saves(), savesBefore);

    menu->dispose();
    show();
    // A new screen fills its slots from the front, so the remaining quest moves from slot 2 to
    // slot 1, and nothing is awarded a second time.
    EXPECT_EQ(currentText(1), "Quest 1");
    EXPECT_TRUE(menu->slotAt(2)->isEmpty());
    run(4);
    EXPECT_EQ(menu->animateNextObjectiveCount, 0);
}

TEST_F(ObjectivesMenuTest, ASlotTakesTheFirstUnshownQuestAsFollowerAndAwardsItWhenMet) {
    // Five quests for three slots: 0, 1 and 2 are shown first, 3 and 4 wait. Quests 0 and 1 are
    // met, so their slots take 3 and 4 in turn. Quest 3 is met as well, which leaves slot 1 with
    // nothing to follow, while slot 2 ends on the open quest 4. Quests 2 and 4 remain in the
    // record.
    const auto list = handMade(5, {0, 1, 3});
    show();
    run(1.3);
    // Slot 1 took the fourth as follower, slot 2 the fifth.
    EXPECT_EQ(menu->slotAt(1)->next->descriptionText->text(), "Quest 3");
    EXPECT_EQ(menu->slotAt(2)->next->descriptionText->text(), "Quest 4");
    run(2.0);
    // Slot 1's follower was met too: its award follows at once.
    EXPECT_EQ(currentText(1), "Quest 3");
    EXPECT_EQ(currentText(2), "Quest 4");
    run(3);
    EXPECT_TRUE(menu->slotAt(1)->isCleared());
    EXPECT_FALSE(menu->slotAt(2)->isCleared());
    EXPECT_EQ(menu->slotAt(2)->newMessage->parent(), menu->slotAt(2).get());
    const auto& open = Application::sessionResults->currentObjectives;
    EXPECT_EQ(open, (std::vector<std::shared_ptr<ObjectiveChallengeData>>{list[2], list[4]}));
}

TEST_F(ObjectivesMenuTest, TheMedalReplacesTheSlotsOnceTheSubLevelIsComplete) {
    auto& profileList = Application::lvl_1_objectives->getLevelChallenges(1);
    for (const auto& challenge : profileList) {
        challenge->completed = true;
    }
    // Complete before the play: the medal at once.
    show();
    EXPECT_TRUE(menu->isShowingMedal());
    EXPECT_TRUE(
        std::dynamic_pointer_cast<game::ObjectivesCompleteMessage>(menu->completeMessage.view));
    // In this case the slots are not built at all, so code that reaches for their container must
    // expect null.
    EXPECT_EQ(menu->objectiveContainer, nullptr);
    EXPECT_EQ(menu->completeMessage.view->parent(), menu.get());
    menu->dispose();

    // The play met every open one: the medal after the awards.
    Application::sessionResults = makeResult();
    // The challenges are complete in both halves of the test; what differs is the record. Here it
    // lists them as met in this play, so their awards come first and the medal waits for them.
    openObjectives(static_cast<int>(profileList.size()), {});
    for (std::size_t i = 0; i < profileList.size(); ++i) {
        Application::sessionResults->completedObjectives.push_back(profileList[i]);
        profileList[i]->completed = true;
    }
    show();
    EXPECT_FALSE(menu->isShowingMedal());
    run(8);
    EXPECT_TRUE(menu->isShowingMedal());
}

TEST_F(ObjectivesMenuTest, AwardsOutliveTheScreenAndStillConsumeTheirQuests) {
    handMade(2, {0, 1});
    show();
    // The screen leaves after 0.3 s, before the first award is under way. The awards must still
    // empty the record, or the next screen would present the same quests again.
    menu->animateOut();
    run(0.3);
    menu->removeFromParent(true);
    run(4);
    EXPECT_TRUE(Application::sessionResults->completedObjectives.empty());
    EXPECT_TRUE(Application::sessionResults->currentObjectives.empty());
}

} // namespace

namespace {

// The reopened unnamed namespace is the same one within this file, so the fixture above can be
// used here.
TEST_F(ObjectivesMenuTest, ACompleteSubLevelShowsTheScreensOwnMedal) {
    for (const auto& challenge : Application::lvl_1_objectives->getLevelChallenges(1)) {
        challenge->completed = true;
    }
    show();
    EXPECT_NE(
        std::dynamic_pointer_cast<game::ObjectivesCompleteMessage>(menu->completeMessage.view),
        nullptr);
    EXPECT_EQ(menu->completeMessage.view->parent(), menu.get());
}

} // namespace
