/*
 * Moves the preparation screen between its planet and sub-level menus, the shop and the launch,
 * with back presses sent through the navigation stack. The sub-level menu and the shop each push
 * an entry, while the planet menu pushes none, because the entry beneath it already leads to the
 * main menu. The screen holds one sub-menu at a time and disposes the old one when it switches.
 * Its wallet label listens to broadcasts, also while the shop has taken the screen out of the
 * scene.
 */
#include "src/menu/MenuFixture.hpp"

#include "display/DefaultButton.hpp"
#include "display/HitAreaFit.hpp"
#include "menu/preplay/LevelSelectInventoryLabel.hpp"
#include "menu/preplay/PlanetButton.hpp"
#include "menu/preplay/PrepareGameLevelSelectMenu.hpp"
#include "menu/preplay/PrepareGameScreen.hpp"
#include "menu/preplay/PrepareGameSubLevelSelectMenu.hpp"

using game::Application;
using game::NavigationStack;
using game::PrepareGameScreen;

namespace {

class PrepareGameScreenTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        recordOverlays();
        scene = showPlainScene();
        Application::selectedLevel = 1;
        frame = PrepareGameScreen::create(menuHooks);
        frame->setStartCallback([this] { ++starts; });
        scene->addChild(frame);
        // Stands for the entry that the main menu leaves below this screen, so stack lengths in
        // the tests start at 1.
        NavigationStack::addEvent([this] { ++returnsToMainMenu; });
    }
    void TearDown() override {
        frame->dispose();
        MenuFixture::TearDown();
    }

    std::shared_ptr<game::DefaultScene> scene;
    std::shared_ptr<PrepareGameScreen> frame;
    int starts = 0;
    int returnsToMainMenu = 0;
};

TEST_F(PrepareGameScreenTest, ShowsNoSubMenuUntilAskedAndTheWalletAtOnce) {
    Application::total_coins = 1234;
    Application::total_paws = 7;
    // A second screen is needed, because the fixture's own was created before these balances were
    // set.
    auto other = PrepareGameScreen::create(menuHooks);
    EXPECT_EQ(other->currentMenu(), nullptr);
    EXPECT_EQ(other->inventoryLabel->coinsText->text(), "1234");
    EXPECT_EQ(other->inventoryLabel->pawsText->text(), "7");
    other->dispose();
}

TEST_F(PrepareGameScreenTest, OnNarrowScreensTheTopRightShrinksAndTheShopButtonRestsThere) {
    addTexture("shopButton", 110, 54);
    // The visible area runs from x = 80 to x = 720, which is where the 720 below comes from.
    game::GlobalServices::screenBounds = {80, 0, 640, 500};
    auto narrow = PrepareGameScreen::create(menuHooks);
    const auto button = std::dynamic_pointer_cast<game::DefaultButton>(narrow->shopButton.button);
    ASSERT_NE(button, nullptr);
    EXPECT_DOUBLE_EQ(button->currentScale, 0.8);
    EXPECT_DOUBLE_EQ(narrow->inventoryLabel->scaleX(), 0.8);
    // 10 units in from the corner, or as far as its tap area (15 units around the art,
    // 12 at this scale) needs to stay inside the visible area.
    EXPECT_DOUBLE_EQ(button->x() + button->width(), 720 - 12);
    EXPECT_DOUBLE_EQ(button->y(), 12);
    // The tap area is measured in the screen's own coordinates. It reaches 12 units past the art
    // and so ends exactly on the right and top edges of the visible area.
    const platform::Rectangle tapArea = game::hitAreaIn(*button, narrow.get());
    EXPECT_DOUBLE_EQ(tapArea.right(), 720);
    EXPECT_DOUBLE_EQ(tapArea.y, 0);
    narrow->showLevelMenu();
    // The menu starts at the left edge of the visible area, not at 0.
    EXPECT_DOUBLE_EQ(narrow->levelSelectMenu()->x(), 80);
    EXPECT_DOUBLE_EQ(narrow->levelSelectMenu()->y(), 75);
    narrow->dispose();
}

// Asking for the menu that is already shown must keep the same object and push nothing. A second
// entry for the sub-levels would cost the player an extra back press.
TEST_F(PrepareGameScreenTest, ShowingTheShownSubMenuAgainChangesNothing) {
    frame->showLevelMenu();
    const auto planets = frame->levelSelectMenu();
    frame->showLevelMenu();
    EXPECT_EQ(frame->levelSelectMenu(), planets);
    EXPECT_EQ(NavigationStack::getLength(), 1);

    frame->showSubLevelMenu();
    // The local pointer keeps the old menu alive, so its disposal can still be checked after the
    // switch.
    EXPECT_TRUE(planets->isDisposed());
    const auto subLevels = frame->subLevelSelectMenu();
    frame->showSubLevelMenu();
    EXPECT_EQ(frame->subLevelSelectMenu(), subLevels);
    EXPECT_EQ(NavigationStack::getLength(), 2);
}

TEST_F(PrepareGameScreenTest, BackStepsFromSubLevelsToANewPlanetSelectionThenToTheMainMenu) {
    Application::planet_2 = true;
    // A retry straight to the sub-level selection.
    frame->showSubLevelMenu();
    // Changed while the sub-levels are showing. Planet 2 can be selected afterwards only if going
    // back builds a new planet menu from the profile.
    Application::selectedLevel = 2;
    NavigationStack::triggerLast();
    ASSERT_NE(frame->levelSelectMenu(), nullptr);
    EXPECT_EQ(frame->subLevelSelectMenu(), nullptr);
    EXPECT_TRUE(frame->levelSelectMenu()->planets[1]->getIsSelected());
    // The sub-level entry is used up, so this press reaches the main menu's entry.
    NavigationStack::triggerLast();
    EXPECT_EQ(returnsToMainMenu, 1);
    EXPECT_EQ(NavigationStack::getLength(), 0);
}

TEST_F(PrepareGameScreenTest, BackAfterABuyFindsTheBoughtPlanetOpenAndSelected) {
    // Exactly the price of planet 2, so the wallet label must read 0 after the tap.
    Application::total_paws = 15;
    frame->showLevelMenu();
    frame->levelSelectMenu()->onPlanetTapped(2);
    EXPECT_EQ(frame->inventoryLabel->pawsText->text(), "0");
    frame->showSubLevelMenu();
    NavigationStack::triggerLast();
    // This is a newly built menu, so the bought state must come from the profile and not from the
    // button that was tapped.
    const auto& planets = frame->levelSelectMenu()->planets;
    EXPECT_EQ(planets[1]->getState(), game::PlanetButton::STATE_TARGETS_LEFT);
    EXPECT_TRUE(planets[1]->getIsSelected());
    EXPECT_FALSE(planets[0]->getIsSelected());
}

TEST_F(PrepareGameScreenTest, NextLeadsToTheSubLevelsAndLaunchHandsOver) {
    frame->showLevelMenu();
    frame->showSubLevelMenu();
    const auto subLevels = frame->subLevelSelectMenu();
    // Launching removes the sub-menu and calls the start callback once.
    frame->onLaunch();
    EXPECT_TRUE(subLevels->isDisposed());
    EXPECT_EQ(frame->currentMenu(), nullptr);
    EXPECT_EQ(starts, 1);
}

TEST_F(PrepareGameScreenTest, TheShopCoversTheFrameWhichKeepsCountingAndComesBackOnTop) {
    frame->showLevelMenu();
    int hidden = 0;
    // Replaces the button's own action with a counter to show that opening the shop clears the
    // mark.
    frame->shopButton.hideExclamationPoint = [&] { ++hidden; };
    frame->openShop();
    ASSERT_EQ(count("shop"), 1);
    EXPECT_EQ(frame->parent(), nullptr);
    EXPECT_EQ(made.back()->view->parent(), scene.get());
    EXPECT_EQ(hidden, 1);
    // One entry for the main menu and one for the shop; the planet menu has none.
    EXPECT_EQ(NavigationStack::getLength(), 2);

    Application::total_coins = 0;
    Application::total_paws = 3;
    // A price of 0 is accepted even with no coins. The frame is out of the scene at this point,
    // yet its label must show the new balances once it is back.
    ASSERT_TRUE(Application::buy(0, "coins"));
    Application::total_paws = 5;
    game::dispatchBroadcastEvent(
        game::ApplicationEvent(game::ApplicationEvent::PAW_TOKENS_CHANGED));

    NavigationStack::triggerLast();
    EXPECT_TRUE(made.back()->view->isDisposed());
    EXPECT_EQ(frame->parent(), scene.get());
    EXPECT_EQ(scene->getChildIndex(frame.get()), scene->numChildren() - 1);
    EXPECT_EQ(frame->inventoryLabel->pawsText->text(), "5");
    EXPECT_EQ(frame->inventoryLabel->coinsText->text(), "0");
    // The sub-menu survives the visit to the shop, so the player returns to the same place.
    EXPECT_NE(frame->levelSelectMenu(), nullptr);
    EXPECT_EQ(NavigationStack::getLength(), 1);
}

TEST_F(PrepareGameScreenTest, DisposeDropsTheCallbackTheMenusAndTheListeners) {
    frame->showSubLevelMenu();
    const auto coins = game::broadcaster().listenerCount(game::ApplicationEvent::COINS_CHANGED);
    frame->dispose();
    EXPECT_EQ(game::broadcaster().listenerCount(game::ApplicationEvent::COINS_CHANGED), coins - 1);
    // The way back it pushed is dead with it.
    NavigationStack::triggerLast();
    EXPECT_EQ(frame->currentMenu(), nullptr);
    // The start callback was dropped by dispose(), so a late launch starts nothing.
    frame->onLaunch();
    EXPECT_EQ(starts, 0);
}

} // namespace
