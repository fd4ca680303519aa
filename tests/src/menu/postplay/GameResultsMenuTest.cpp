/*
 * Checks what the results screen and its planet panel show and change, mostly by stepping the
 * fixture's clock one sixtieth of a second at a time. One fixture builds a results screen on
 * demand, so a test can fill in the session record and totals first and rebuild the screen for
 * another case. The other puts a planet panel on the game scene before each test and watches
 * purchases, refusals and the screens they open. Both read and change the shared Application
 * state, which is why tests set the totals they depend on.
 */
#include "PostPlayFixture.hpp"
#include "effects/StarExplosion.hpp"

#include "constants/WorldConstants.hpp"
#include "menu/postplay/GameResultsMenu.hpp"
#include "menu/preplay/NewPlanetMessage.hpp"
#include "menu/preplay/PlanetButton.hpp"
#include "menu/widgets/CanNotAffordMessage.hpp"
#include "menu/widgets/ShopButton.hpp"
#include "platform/display/ColorMatrixFilter.hpp"

#include "engine/constants/CurrencyType.hpp"

#include <cmath>
#include <vector>

using game::Application;
using game::GameResultLevelSelectMenu;
using game::GameResultsMenu;
using game::PlanetButton;

namespace {

class GameResultsMenuTest : public PostPlayFixture {
protected:
    // Goes through the steps in the order the screen needs: create, add to the scene, init, then
    // animate in. A second call replaces the held pointer, so a test disposes the earlier screen
    // first.
    std::shared_ptr<GameResultsMenu> show() {
        menu = GameResultsMenu::create(menuHooks);
        gameScene->addChild(menu);
        menu->init();
        menu->animateIn();
        return menu;
    }
    void TearDown() override {
        if (menu) {
            // The wallet test leaves a screen here that it has already disposed, so dispose has to
            // bear a second call.
            menu->dispose();
        }
        PostPlayFixture::TearDown();
    }
    // Counts the frames until the shown coins reach the real total. The limit of 1000 ends the
    // loop if the count stands still, and the returned 1000 then fails the comparison instead of
    // hanging the run.
    int framesUntilWallet() {
        int frames = 0;
        while (menu->shownCoins() < Application::total_coins && frames < 1000) {
            clock->advanceTime(1.0 / 60);
            ++frames;
        }
        return frames;
    }
    std::shared_ptr<GameResultsMenu> menu;
};

TEST_F(GameResultsMenuTest, TheCollectedBlockFlickersForATenthOfASecondFromNinetyHundredths) {
    show();
    // Brightness of the block's own filter on each 1/60 s frame; -1 while it has none.
    std::vector<double> seen;
    // Frame n is stored at index n - 1. Frame 54 ends at 54 / 60 = 0.9 s and frame 60 at 1.0 s, so
    // the loop covers the time before, during and after the flicker. Since 0 is a real brightness
    // here, -1 is what tells a missing filter apart.
    for (int frame = 1; frame <= 66; ++frame) {
        run(1.0 / 60);
        const auto& filter = menu->detailsInfo->filter();
        seen.push_back(filter ? filter->brightness() : -1);
    }
    for (int frame = 1; frame <= 53; ++frame)
        EXPECT_EQ(seen[static_cast<std::size_t>(frame - 1)], -1) << "frame " << frame;
    // Frames 54 to 59: 0.9 s to 1.0 s.
    const std::vector<double> flicker(seen.begin() + 53, seen.begin() + 59);
    // Six frames make the tenth of a second: three at full brightness, then three at 0 with the
    // filter still attached.
    EXPECT_EQ(flicker, (std::vector<double>{1, 1, 1, 0, 0, 0})) << "full, then normal";
    for (int frame = 60; frame <= 66; ++frame)
        EXPECT_EQ(seen[static_cast<std::size_t>(frame - 1)], -1) << "taken off at the end";
}

TEST_F(GameResultsMenuTest, TheWalletCountsUpByAGrowingShareOfTheGapFromThePreviousTotal) {
    struct Case {
        int gap;
        int frames;
    };
    // The count speeds up as it goes: ten times the gap, 1000 against 100 coins, takes 88 frames
    // against 45, which is less than twice as long. A gap of a single coin closes on the first
    // frame.
    for (const Case c : {Case{1, 1}, Case{100, 45}, Case{1000, 88}}) {
        SCOPED_TRACE(c.gap);
        Application::sessionResults->previousTotalCoins = 500;
        Application::total_coins = 500 + c.gap;
        show();
        // No frame has run yet, so the row must start from the previous total and not from the new
        // one.
        EXPECT_EQ(menu->walletCoinsTxt->text(), "500");
        EXPECT_EQ(framesUntilWallet(), c.frames);
        EXPECT_EQ(menu->walletCoinsTxt->text(), std::to_string(500 + c.gap));
        menu->dispose();
    }
}

TEST_F(GameResultsMenuTest, AWalletChangeJumpsTheRowAndMovesTheRecordsPreviousTotal) {
    Application::sessionResults->previousTotalCoins = 0;
    Application::sessionResults->previousTotalPaws = 0;
    Application::total_coins = 1000;
    Application::total_paws = 20;
    show();
    clock->advanceTime(1.0 / 60);
    // Buying for 15 of the 20 paws leaves 5. The row must show that at once, without waiting for a
    // frame, and the record's previous total moves along so that a screen built later does not
    // count from the old value.
    ASSERT_TRUE(Application::buy(15, game::CurrencyType::PAWS));
    EXPECT_EQ(menu->walletPawsTxt->text(), "5");
    EXPECT_EQ(Application::sessionResults->previousTotalPaws, 5);
    // Ten more frames show that the running count neither climbs past 5 nor starts over.
    for (int i = 0; i < 10; ++i) {
        clock->advanceTime(1.0 / 60);
    }
    EXPECT_EQ(menu->shownPaws(), 5);
    // Off the display the count stands still.
    menu->removeFromParent();
    // The coins are still on their way to 1000 after these few frames, so an unchanged value shows
    // that the count has stopped and not that it had already arrived.
    const int shown = menu->shownCoins();
    clock->advanceTime(1.0 / 60);
    EXPECT_EQ(menu->shownCoins(), shown);
}

TEST_F(GameResultsMenuTest, TheBestTextNamesANewBestOrTheStoredBest) {
    auto& result = *Application::sessionResults;
    result.distance = 812;
    result.isBestScore = false;
    show();
    EXPECT_EQ(menu->distanceText->text(), "812m");
    EXPECT_EQ(menu->bestText->text(),
              "Best: " + std::to_string(Application::getBestDistance(1, 1)) + "m");
    EXPECT_FALSE(menu->bestBadge->visible());
    // The text is chosen when the screen is built, so the other case needs a new screen.
    menu->dispose();

    result.isBestScore = true;
    show();
    EXPECT_EQ(menu->bestText->text(), "New Personal Best!");
    EXPECT_TRUE(menu->bestBadge->visible());
    // Counts the star bursts among the badge's children, adding 1 for each child that the cast
    // recognises.
    const auto bursts = [this] {
        int n = 0;
        for (const auto& child : menu->bestBadge->children()) {
            n += std::dynamic_pointer_cast<game::StarExplosion>(child) != nullptr;
        }
        return n;
    };
    // Brackets the start of the burst: none at 0.9 s, exactly one by 1.1 s.
    run(0.9);
    EXPECT_EQ(bursts(), 0);
    run(0.2);
    ASSERT_EQ(bursts(), 1);
    // Thirty stars at the badge's centre, on the frame clock.
    const auto burst =
        std::dynamic_pointer_cast<game::StarExplosion>(menu->bestBadge->getChildAt(-1));
    EXPECT_EQ(burst->particles().size(), 30u);
    EXPECT_EQ(burst->x(), 0);
    EXPECT_EQ(burst->y(), 0);
}

// The mark is decided once, when the button is built: setting the flag afterwards leaves this
// button's mark visible, while a button made later has none.
TEST_F(GameResultsMenuTest, TheShopButtonMarkFollowsTheFlagAtBuildAndWobblesEveryFrame) {
    Application::tut4 = false;
    auto button = std::make_shared<game::ShopButton>();
    EXPECT_TRUE(button->exclamationPoint->visible());
    stage->addChild(button);
    // Both starting values lie well inside the swing of 5 degrees either way, so they cannot
    // satisfy the checks by themselves.
    double lowest = 1;
    double highest = -1;
    for (int i = 0; i < 32; ++i) {
        clock->advanceTime(1.0 / 60);
        const double degrees =
            button->exclamationPoint->rotation() / game::WorldConstants::DEGREE_RADIANS;
        lowest = std::min(lowest, degrees);
        highest = std::max(highest, degrees);
    }
    // The tolerance allows for sampling: a frame need not fall exactly on the turning point of the
    // swing.
    EXPECT_NEAR(highest, 5, 0.1);
    EXPECT_NEAR(lowest, -5, 0.1);
    Application::tut4 = true;
    EXPECT_TRUE(button->exclamationPoint->visible());
    // A disposed button must stop following the clock, so one more frame may not change the
    // rotation.
    button->dispose();
    const double rotation = button->exclamationPoint->rotation();
    clock->advanceTime(1.0 / 60);
    EXPECT_DOUBLE_EQ(button->exclamationPoint->rotation(), rotation);
    EXPECT_FALSE(game::ShopButton().exclamationPoint->visible());
}

class ResultsPlanetPanelTest : public PostPlayFixture {
protected:
    void SetUp() override {
        PostPlayFixture::SetUp();
        recordOverlays();
        panel = GameResultLevelSelectMenu::create(menuHooks);
        gameScene->addChild(panel);
    }
    void TearDown() override {
        panel->dispose();
        PostPlayFixture::TearDown();
    }
    std::shared_ptr<GameResultLevelSelectMenu> panel;
};

// Planet 2 costs 15 paws, so 20 become 5. The list of planets starts with planet 1, which puts
// planet 2 at index 1. The purchase also selects the planet and its first sub-level without
// another tap.
TEST_F(ResultsPlanetPanelTest, BuyingAPlanetOpensAndChoosesItWithItsFirstSubLevel) {
    Application::total_paws = 20;
    panel->refresh();
    EXPECT_TRUE(panel->badges[0]->visible());
    EXPECT_FALSE(panel->badges[1]->visible());
    panel->onPlanetTapped(2);
    EXPECT_EQ(Application::total_paws, 5);
    EXPECT_TRUE(Application::planet_2);
    EXPECT_EQ(Application::selectedLevel, 2u);
    EXPECT_EQ(Application::currentSubLevel, 1u);
    EXPECT_EQ(panel->planets[1]->getState(), PlanetButton::STATE_TARGETS_LEFT);
    EXPECT_FALSE(panel->badges[0]->visible());
    EXPECT_TRUE(tracked("event buy planet_2"));
}

// The banner appears on each refusal, the hint less often: the running counts 1, 1, 2, 2, 2, 3
// mean that it opens on refusals 1, 3 and 6.
TEST_F(ResultsPlanetPanelTest, RefusedUnlocksShowTheBannerAndTheGetStuffHintOnTheCadence) {
    Application::total_paws = 0;
    std::vector<int> hints;
    for (int attempt = 1; attempt <= 6; ++attempt) {
        panel->onPlanetTapped(3);
        hints.push_back(count("getStuffHint"));
        EXPECT_EQ(panel->affordBuyMessage->parent(), gameScene.get());
    }
    EXPECT_EQ(hints, (std::vector<int>{1, 1, 2, 2, 2, 3}));
    EXPECT_FALSE(Application::planet_3);
    EXPECT_EQ(Application::sessionCanNotAffordCount, 6);
}

TEST_F(ResultsPlanetPanelTest, TheRewardsScreenFromTheHintClosesTheHintWithIt) {
    game::GlobalServices::renderer = renderer;
    Application::total_paws = 0;
    const int before = game::NavigationStack::getLength();
    panel->onPlanetTapped(4);
    ASSERT_TRUE(hintBuy);
    // Runs the callback kept from the hint. The rewards screen opens over a frozen image of the
    // scene, and the panel stays in the scene meanwhile.
    hintBuy();
    EXPECT_EQ(count("rewards"), 1);
    EXPECT_NE(gameScene->freezeImage(), nullptr);
    EXPECT_EQ(panel->parent(), gameScene.get());
    // One back step has to undo both layers: the hint closes along with the rewards screen, the
    // frozen image goes, and the stack returns to its length from before the tap.
    game::NavigationStack::triggerLast();
    EXPECT_EQ(closedHints, 1);
    EXPECT_EQ(gameScene->freezeImage(), nullptr);
    EXPECT_EQ(game::NavigationStack::getLength(), before);
}

} // namespace
