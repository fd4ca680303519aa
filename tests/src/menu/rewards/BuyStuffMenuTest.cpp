/*
 * Drives the rewards screen on a live scene, with ad reports fed in by hand through the mediation
 * double. A test opens the screen over a piece of content, taps a row to raise a video overlay,
 * reports what became of the video, and then reads the wallet, the save count and the scene's
 * children. The wallet sits in statics of Application, so the fixture sets it again before each
 * test. Animations and slides move on when a test calls run(), so checks placed before and after
 * such a call see different stages of the same change.
 */
#include "src/menu/panels/PanelFixture.hpp"

#include "constants/InAppProductIds.hpp"
#include "menu/rewards/BuyStuffMenu.hpp"
#include "menu/rewards/EarnCoinsContainer.hpp"
#include "menu/widgets/ScreenFlash.hpp"

#include <gtest/gtest.h>

using game::BuyStuffMenu;
using game::InAppProductIds;

namespace {

class BuyStuffMenuTest : public PanelFixture {
protected:
    // The holder has to be showing before it can switch to the main menu scene, and currentScene()
    // is read after that switch. The content is a plain quad that stands for whatever the screen
    // is opened over. Later sums start from these 100 coins and 1 paw.
    void SetUp() override {
        PanelFixture::SetUp();
        showHolder();
        holder->showMainMenuScene();
        scene = std::dynamic_pointer_cast<game::DefaultScene>(game::MainScene::currentScene());
        content = std::make_shared<platform::Quad>(100, 100);
        scene->addChild(content);
        game::Application::total_coins = 100;
        game::Application::total_paws = 1;
    }

    // Leaves the screen open with its slide under way or done, and with the event list emptied, so
    // that later checks see what the test itself caused. at(0) throws if open() put no screen on
    // the scene, which ends the test at once.
    void openScreen() {
        close = BuyStuffMenu::open(content);
        screen = childrenOf<BuyStuffMenu>(*scene).at(0);
        run(0.4);
        events.clear();
    }

    // Finds a row by product id and gives null for an id the list doesn't hold. Callers
    // dereference the result directly, so pass an id that has a row.
    std::shared_ptr<game::StoreOptionLabel> row(const std::string& id) const {
        for (const auto& r : screen->list->getRows()) {
            if (r->name() == id) {
                return r;
            }
        }
        return nullptr;
    }

    // Null means that no overlay is on the scene, so tests also use the result as a yes or no. It
    // is looked up afresh on each call, which lets a test ask again after the overlay has gone.
    std::shared_ptr<game::EarnCoinsContainer> videoOverlay() const {
        auto found = childrenOf<game::EarnCoinsContainer>(*scene);
        return found.empty() ? nullptr : found.back();
    }

    std::shared_ptr<game::DefaultScene> scene;
    std::shared_ptr<platform::Quad> content;
    std::shared_ptr<BuyStuffMenu> screen;
    // Closes the screen that open() made. It may be called after the screen has already closed by
    // another way, and then changes nothing.
    std::function<void()> close;
};

TEST_F(BuyStuffMenuTest, OpeningFreezesTheSceneOnceTakesTheContentOutAndPushesItsClose) {
    openScreen();
    ASSERT_TRUE(scene->freezeImage());
    EXPECT_EQ(childrenOf<platform::Image>(*scene).size(), 1u) << "one snapshot";
    EXPECT_EQ(content->parent(), nullptr);
    EXPECT_EQ(screen->parent(), scene.get());
    EXPECT_EQ(game::NavigationStack::getLength(), 1);
    EXPECT_TRUE(tracked("page get_coins"));

    // Runs the close that opening pushed on the stack. Closing has two stages: the screen stays on
    // the scene while it slides, and when the slide ends it is disposed, the snapshot goes and the
    // content returns.
    game::NavigationStack::triggerLast();
    EXPECT_EQ(screen->parent(), scene.get()) << "still sliding out";
    run(0.3);
    EXPECT_TRUE(screen->isDisposed());
    EXPECT_FALSE(scene->freezeImage());
    EXPECT_EQ(content->parent(), scene.get());
    EXPECT_EQ(game::NavigationStack::getLength(), 0);
    // A second close must not add the content again or disturb the scene.
    close();
    EXPECT_EQ(content->parent(), scene.get()) << "closing acts once";
}

TEST_F(BuyStuffMenuTest, BuildsThreeRowsWithLivesDisabled) {
    openScreen();
    ASSERT_EQ(screen->list->getRows().size(), 3u);
    EXPECT_TRUE(row(InAppProductIds::EARN_COINS)->isEnabled());
    EXPECT_TRUE(row(InAppProductIds::EARN_PAWS)->isEnabled());
    const auto lives = row(InAppProductIds::EARN_LIVES);
    EXPECT_FALSE(lives->isEnabled());
    EXPECT_FALSE(lives->touchable());
    // A disabled row stays in the list, with its button dimmed and its touches switched off, so
    // the row count is three all the same.
    EXPECT_DOUBLE_EQ(lives->buyButton->alpha(), 0.3);
}

// One video outcome: the reports are played in order after the tap on the row's button. Coins and
// paws are the totals expected at the end, not the amounts added.
struct RewardCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    const char* id;
    const char* tag;
    std::vector<std::string> reports;
    int coins;
    int paws;
    // Also decides the flash: one is expected when this is above zero, none otherwise.
    int saves;
};

class BuyStuffRewards : public BuyStuffMenuTest,
                        public ::testing::WithParamInterface<RewardCase> {};

TEST_P(BuyStuffRewards, GrantsAndSavesOnlyForAWatchedVideo) {
    const RewardCase& c = GetParam();
    openScreen();
    tap(*row(c.id)->buyButton);
    auto overlay = videoOverlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->getAdTag(), c.tag);
    // A higher child index is drawn later, so the overlay covers the screen it was opened from.
    EXPECT_GT(scene->getChildIndex(overlay.get()), scene->getChildIndex(screen.get()));
    // No timers are advanced between reports. Three failures in a row therefore end the overlay
    // without any retry having run.
    for (const auto& report : c.reports) {
        mediation->report(report);
    }
    EXPECT_EQ(game::Application::total_coins, c.coins);
    EXPECT_EQ(game::Application::total_paws, c.paws);
    EXPECT_EQ(saves(), c.saves);
    EXPECT_FALSE(videoOverlay()) << "the overlay hid itself";
    EXPECT_EQ(screen->coinsLabel->valueText(), std::to_string(c.coins));
    EXPECT_EQ(screen->pawsLabel->valueText(), std::to_string(c.paws));
    EXPECT_EQ(childrenOf<game::ScreenFlash>(*scene).size(), c.saves > 0 ? 1u : 0u);
}

// From 100 coins and 1 paw, a watched video gives 100 + 500 = 600 coins or 1 + 2 = 3 paws, with
// one save. In CoinsHiddenEarly the hidden report closes the overlay first, so the completion
// after it finds no one listening and the wallet stays at 100 and 1.
INSTANTIATE_TEST_SUITE_P(Outcomes, BuyStuffRewards,
                         ::testing::Values(RewardCase{"CoinsWatched",
                                                      InAppProductIds::EARN_COINS,
                                                      "reward-coins",
                                                      {"shown", "completed", "hidden"},
                                                      600,
                                                      1,
                                                      1},
                                           RewardCase{"PawsWatched",
                                                      InAppProductIds::EARN_PAWS,
                                                      "reward-paws",
                                                      {"shown", "completed", "hidden"},
                                                      100,
                                                      3,
                                                      1},
                                           RewardCase{"CoinsHiddenEarly",
                                                      InAppProductIds::EARN_COINS,
                                                      "reward-coins",
                                                      {"shown", "hidden", "completed"},
                                                      100,
                                                      1,
                                                      0},
                                           RewardCase{"PawsFailedThrice",
                                                      InAppProductIds::EARN_PAWS,
                                                      "reward-paws",
                                                      {"failed", "failed", "failed"},
                                                      100,
                                                      1,
                                                      0}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(BuyStuffMenuTest, TheLabelsFollowTheWalletAndKeepTheirGap) {
    openScreen();
    // Writing the static tells nobody, so the event has to be sent by hand before the labels read
    // the new total.
    game::Application::total_coins = 1234567;
    game::dispatchBroadcastEvent(game::ApplicationEvent(game::ApplicationEvent::COINS_CHANGED));
    EXPECT_EQ(screen->coinsLabel->valueText(), "1234567");
    // The right edge of the paws label plus 15 must meet the left edge of the coins label, also
    // when the coins text has grown from three digits to seven.
    EXPECT_DOUBLE_EQ(screen->pawsLabel->x() + screen->pawsLabel->width() + 15,
                     screen->coinsLabel->x());
}

TEST_F(BuyStuffMenuTest, WithoutTheServiceATapShowsNothing) {
    // Set before the screen opens, so it holds for the whole life of the screen. The empty call
    // list shows that the tap didn't even ask for a video.
    mediation->supported = false;
    openScreen();
    tap(*row(InAppProductIds::EARN_COINS)->buyButton);
    EXPECT_FALSE(videoOverlay());
    EXPECT_TRUE(mediation->calls.empty());
}

// The overlay was opened for the screen: it closes with it, the video it waited for is
// called off, and a completion reported after that grants nothing.
TEST_F(BuyStuffMenuTest, ClosingTheScreenClosesItsVideoOverlayAndCallsTheVideoOff) {
    openScreen();
    tap(*row(InAppProductIds::EARN_COINS)->buyButton);
    const auto overlay = videoOverlay();
    ASSERT_TRUE(overlay);
    // One trigger reaches the screen's close although the overlay was opened later, and the
    // overlay goes at once, without waiting for the slide.
    game::NavigationStack::triggerLast();
    EXPECT_TRUE(overlay->isDisposed()) << "closed as the screen starts to leave";
    EXPECT_EQ(overlay->parent(), nullptr);
    EXPECT_EQ(mediation->count("cancel"), 1);
    run(0.3);
    ASSERT_TRUE(screen->isDisposed());
    // Sent after the screen is disposed, so neither the screen nor its overlay may still be
    // reached by a late reward.
    mediation->report("completed");
    EXPECT_EQ(game::Application::total_coins, 100);
    EXPECT_EQ(saves(), 0);
    EXPECT_TRUE(childrenOf<game::ScreenFlash>(*scene).empty());
    EXPECT_TRUE(childrenOf<game::EarnCoinsContainer>(*scene).empty());
}

TEST_F(BuyStuffMenuTest, AClosedScreenNoLongerHearsTheWallet) {
    openScreen();
    game::NavigationStack::triggerLast();
    run(0.3);
    // Gives up the fixture's own reference, which would otherwise keep the closed screen alive
    // through the dispatches below. The test has no expectations: it passes by getting through
    // both events.
    screen.reset();
    // A listener left behind would touch a freed screen here (the sanitizer's business).
    game::dispatchBroadcastEvent(game::ApplicationEvent(game::ApplicationEvent::COINS_CHANGED));
    game::dispatchBroadcastEvent(
        game::ApplicationEvent(game::ApplicationEvent::PAW_TOKENS_CHANGED));
}

TEST_F(BuyStuffMenuTest, ScrollToProductHighlightsOnlyAKnownRow) {
    openScreen();
    screen->scrollToProduct("nothing");
    // The id is kept even when no row carries it; the highlight is what depends on a match.
    EXPECT_EQ(screen->getCurrentProduct(), "nothing");
    for (const auto& r : screen->list->getRows()) {
        EXPECT_FALSE(r->isHighlighted());
    }
    screen->scrollToProduct(InAppProductIds::EARN_PAWS);
    EXPECT_TRUE(row(InAppProductIds::EARN_PAWS)->isHighlighted());
    EXPECT_FALSE(row(InAppProductIds::EARN_COINS)->isHighlighted());
}

TEST_F(BuyStuffMenuTest, OverAStoppedPlayItNeitherFreezesNorTakesAnythingOut) {
    int closed = 0;
    // This way in takes the scene itself and a callback for the end, instead of content to put
    // back. Holding the returned screen lets its parent be checked after it has left.
    auto shown = BuyStuffMenu::openOverGame(scene, [&] { ++closed; });
    EXPECT_FALSE(scene->freezeImage());
    EXPECT_EQ(content->parent(), scene.get());
    game::NavigationStack::triggerLast();
    run(0.3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(shown->parent(), nullptr);
}

TEST_F(BuyStuffMenuTest, RowsEnterOneAfterAnotherAndEndInPlace) {
    // Opens by hand, because the run(0.4) in openScreen would go past the moment at which the
    // first row is in view and the last is still hidden.
    close = BuyStuffMenu::open(content);
    screen = childrenOf<BuyStuffMenu>(*scene).at(0);
    const auto first = row(InAppProductIds::EARN_COINS);
    const auto last = row(InAppProductIds::EARN_LIVES);
    run(0.05);
    EXPECT_TRUE(first->visible());
    EXPECT_FALSE(last->visible());
    run(0.6);
    for (const auto& r : screen->list->getRows()) {
        EXPECT_TRUE(r->visible());
        EXPECT_DOUBLE_EQ(r->alpha(), 1);
        EXPECT_DOUBLE_EQ(r->x(), 0);
    }
    EXPECT_DOUBLE_EQ(screen->y(), 0) << "slid up into place";
    EXPECT_DOUBLE_EQ(last->y(), 150);
}

} // namespace
