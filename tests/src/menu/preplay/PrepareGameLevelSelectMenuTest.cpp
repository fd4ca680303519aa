/*
 * Taps planets in the level selection menu and follows what comes of it: choosing an open planet,
 * buying one, or being refused for lack of paws. The menu sits in a frame inside a plain scene,
 * because overlays such as the rewards screen take the whole frame out of the scene and put it
 * back. Overlays are recorded by the fixture instead of being real screens. The navigation stack
 * is the shared state to watch: each open overlay has its own entry above the one for the main
 * menu.
 */
#include "src/menu/MenuFixture.hpp"

#include "menu/preplay/NewPlanetMessage.hpp"
#include "menu/preplay/PlanetButton.hpp"
#include "menu/preplay/PrepareGameLevelSelectMenu.hpp"
#include "menu/widgets/CanNotAffordMessage.hpp"
#include "menu/widgets/IconLabel.hpp"
#include "menu/widgets/ScreenFlash.hpp"

#include <algorithm>

using game::Application;
using game::NavigationStack;
using game::PlanetButton;
using game::PrepareGameLevelSelectMenu;

namespace {

class PlanetSelectionTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        recordOverlays();
        scene = showPlainScene();
        frame = std::make_shared<platform::DisplayObjectContainer>();
        scene->addChild(frame);
        // Chosen before the menu is created, so planet 1 starts out selected.
        Application::selectedLevel = 1;
        menu = PrepareGameLevelSelectMenu::create(menuHooks);
        frame->addChild(menu);
        menu->animateIn();
        // Creating and animating the menu may already record events; a test should see only those
        // of its own actions.
        events.clear();
    }
    void TearDown() override {
        menu->dispose();
        frame->dispose();
        MenuFixture::TearDown();
    }
    bool has(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // Takes the planet number from 1 to 4, while the array starts at 0.
    PlanetButton& planet(int n) { return *menu->planets[n - 1]; }

    std::shared_ptr<game::DefaultScene> scene;
    std::shared_ptr<platform::DisplayObjectContainer> frame;
    std::shared_ptr<PrepareGameLevelSelectMenu> menu;
};

TEST_F(PlanetSelectionTest, TappingAnOpenPlanetChoosesItsHighestUnlockedSubLevel) {
    Application::planet_2 = true;
    Application::planetLevel_2 = 4;
    // Differs from the highest unlocked sub-level, so the 4 expected below can only come from the
    // tap.
    Application::currentSubLevel = 2;
    menu->refresh();
    menu->onPlanetTapped(2);
    EXPECT_EQ(Application::selectedLevel, 2u);
    EXPECT_EQ(Application::currentSubLevel, 4u);
    EXPECT_TRUE(planet(2).getIsSelected());
    EXPECT_FALSE(planet(1).getIsSelected());
    EXPECT_TRUE(has("bus:ApplicationEvent:DATA_SAVED"));

    // The selected planet again: back to its highest unlocked sub-level, pulse anew.
    const auto pulse = planet(2).selectedMotion;
    Application::currentSubLevel = 2;
    menu->onPlanetTapped(2);
    EXPECT_EQ(Application::currentSubLevel, 4u);
    EXPECT_TRUE(planet(2).getIsSelected());
    // A new motion object proves the pulse was started again, unlike a plain setSelected(true) on
    // a selected button, which keeps it.
    EXPECT_NE(planet(2).selectedMotion, pulse);
}

TEST_F(PlanetSelectionTest, BuyingPlanetThreeOpensAndSelectsItAndFlashesTheFrame) {
    // Planet 3 costs 30, so 45 paws leave 15. That is still enough for planet 2, whose badge
    // stays, but not for planet 4, and planet 3 loses its badge because it is open now.
    Application::total_paws = 45;
    menu->refresh();
    EXPECT_TRUE(menu->newPlanets[1]->visible());
    menu->onPlanetTapped(3);
    EXPECT_EQ(Application::total_paws, 15);
    EXPECT_TRUE(Application::planet_3);
    EXPECT_EQ(Application::selectedLevel, 3u);
    EXPECT_EQ(Application::currentSubLevel, 1u);
    EXPECT_EQ(planet(3).getState(), PlanetButton::STATE_TARGETS_LEFT);
    EXPECT_TRUE(planet(3).getIsSelected());
    EXPECT_FALSE(planet(1).getIsSelected());
    EXPECT_EQ(planet(3).distanceLabel->text(), "1200m");
    EXPECT_TRUE(menu->newPlanets[0]->visible());
    EXPECT_FALSE(menu->newPlanets[1]->visible());
    EXPECT_FALSE(menu->newPlanets[2]->visible());
    EXPECT_TRUE(has("bus:ApplicationEvent:PAW_TOKENS_CHANGED"));
    EXPECT_TRUE(tracked("event buy planet_3"));
    // The flash must be the last child of the frame, since later children are drawn over earlier
    // ones.
    const auto flash =
        std::dynamic_pointer_cast<game::ScreenFlash>(frame->getChildAt(frame->numChildren() - 1));
    ASSERT_NE(flash, nullptr);
    EXPECT_DOUBLE_EQ(flash->alpha(), 0.8);
}

TEST_F(PlanetSelectionTest, BadgeAppearsAsSoonAsTheBalanceReachesThePrice) {
    Application::total_paws = 14;
    menu->refresh();
    EXPECT_FALSE(menu->newPlanets[0]->visible());
    Application::total_paws = 15;
    // No refresh() here: the broadcast alone has to bring the badge up.
    game::dispatchBroadcastEvent(
        game::ApplicationEvent(game::ApplicationEvent::PAW_TOKENS_CHANGED));
    EXPECT_TRUE(menu->newPlanets[0]->visible());
}

TEST_F(PlanetSelectionTest, RefusedUnlocksShowTheBannerEveryTimeAndTheHintOnTheFirstAndThird) {
    Application::total_paws = 0;
    // Running totals after each attempt: the first and the third add a hint, the second and the
    // fourth do not.
    const std::vector<int> expectedHints = {1, 1, 2, 2};
    for (int attempt = 1; attempt <= 4; ++attempt) {
        menu->onPlanetTapped(2);
        EXPECT_EQ(count("getStuffHint"), expectedHints[attempt - 1]) << "attempt " << attempt;
        // The banner hangs in the scene, not in the frame.
        EXPECT_EQ(menu->affordBuyMessage->parent(), scene.get());
        EXPECT_EQ(Application::sessionCanNotAffordCount, attempt);
    }
    EXPECT_FALSE(Application::planet_2);
    EXPECT_EQ(Application::selectedLevel, 1u);
    EXPECT_TRUE(planet(1).getIsSelected());
}

// The refusal counter belongs to the session, not to this menu. The first tap makes it 1, the shop
// 2 and the second tap 3, so the second tap already brings the next hint.
TEST_F(PlanetSelectionTest, ARefusalInTheShopCountsTowardsTheThirdHint) {
    Application::total_paws = 0;
    menu->onPlanetTapped(4);
    ++Application::sessionCanNotAffordCount; // refused in the shop
    menu->onPlanetTapped(4);
    EXPECT_EQ(count("getStuffHint"), 2);
}

// Going from the hint to the rewards stacks three entries: main menu, hint, rewards. One back
// press must undo the upper two together and leave only the main menu's.
TEST_F(PlanetSelectionTest, RewardsFromTheHintCloseWithTheHintByOneBackPress) {
    Application::total_paws = 0;
    NavigationStack::addEvent([] {}); // the return to the main menu
    menu->onPlanetTapped(2);
    // The hint's buy action is captured by the fixture, so the test can press it without a real
    // hint.
    ASSERT_TRUE(hintBuy);
    EXPECT_EQ(NavigationStack::getLength(), 2);
    hintBuy();
    EXPECT_EQ(count("rewards"), 1);
    EXPECT_EQ(frame->parent(), nullptr);
    EXPECT_EQ(NavigationStack::getLength(), 3);

    NavigationStack::triggerLast();
    EXPECT_EQ(closedHints, 1);
    EXPECT_EQ(frame->parent(), scene.get());
    // The frame has to come back as the topmost child, or other parts of the scene would cover it.
    EXPECT_EQ(scene->getChildIndex(frame.get()), scene->numChildren() - 1);
    EXPECT_EQ(NavigationStack::getLength(), 1);
}

TEST_F(PlanetSelectionTest, ASecondBackPressDuringTheRewardsExitClosesOnlyTheHint) {
    Application::total_paws = 0;
    NavigationStack::addEvent([] {});
    menu->onPlanetTapped(2);
    hintBuy();
    // Exit animations now wait in pendingExits until the test runs them, which opens a gap for the
    // second back press.
    holdExits = true;
    NavigationStack::triggerLast(); // the rewards screen starts sliding out
    NavigationStack::triggerLast(); // the hint
    EXPECT_EQ(closedHints, 1);
    ASSERT_EQ(pendingExits.size(), 1u);
    // The late end of the rewards exit finds the hint already closed. It must not close it again
    // or take the main menu's entry off the stack.
    pendingExits[0]();
    EXPECT_EQ(closedHints, 1);
    EXPECT_EQ(frame->parent(), scene.get());
    EXPECT_EQ(NavigationStack::getLength(), 1);
}

// Opened directly, without a hint, the rewards screen has the only entry on the stack, so closing
// it leaves the stack empty.
TEST_F(PlanetSelectionTest, EarnCoinsOpensTheRewardsScreenOverAFrozenScene) {
    menu->openBuyStuffMenu();
    EXPECT_EQ(count("rewards"), 1);
    EXPECT_EQ(made.back()->animatedIn, 1);
    EXPECT_EQ(made.back()->view->parent(), scene.get());
    EXPECT_EQ(frame->parent(), nullptr);
    NavigationStack::triggerLast();
    EXPECT_TRUE(made.back()->view->isDisposed());
    EXPECT_EQ(frame->parent(), scene.get());
    EXPECT_EQ(NavigationStack::getLength(), 0);
}

TEST_F(PlanetSelectionTest, EntranceHidesPlanetsUntilTheirTurn) {
    EXPECT_FALSE(planet(4).visible());
    // Planets appear one after another: at 0.3 s the first is there and the fourth is not. At 2.6
    // s in all the fourth stands at full size.
    run(0.3);
    EXPECT_TRUE(planet(1).visible());
    EXPECT_FALSE(planet(4).visible());
    run(2.3);
    EXPECT_TRUE(planet(4).visible());
    EXPECT_NEAR(planet(4).scaleX(), 1, 1e-9);
    EXPECT_NEAR(menu->planetLines[0]->alpha(), 0.6, 1e-9);
}

TEST_F(PlanetSelectionTest, DisposeDropsThePawTokenListener) {
    const auto listeners =
        game::broadcaster().listenerCount(game::ApplicationEvent::PAW_TOKENS_CHANGED);
    // The count is compared with the one before, so listeners owned by others do not matter.
    // TearDown disposes the menu a second time.
    menu->dispose();
    EXPECT_EQ(game::broadcaster().listenerCount(game::ApplicationEvent::PAW_TOKENS_CHANGED),
              listeners - 1);
}

} // namespace
