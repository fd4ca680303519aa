/*
 * Checks the hats panel of the shop: prices, locks, buying, wearing and paging. Tests set the
 * profile in Application's statics, open the shop, call its tap handlers directly and compare the
 * profile, the buttons and the recorded events. Most wallet and profile values are set before
 * openShop, so that the shop is built from them. The list begins with an entry that is already
 * owned, then the pet's three own hats, which are sold for paws, then general hats that can't be
 * bought.
 */
#include "ShopFixture.hpp"

#include "Application.hpp"
#include "messages/InstructionsDistanceGoalUnlockHatsMessage.hpp"

#include <gtest/gtest.h>

namespace {

using game::Application;

class ShopHatsTest : public ShopFixture {
protected:
    // Goes through the open shop each time, so openShop() must come first, and a reopened shop
    // gives its own new panel.
    const std::shared_ptr<game::PetsHatContainer>& hats() const { return shop->petsMenu->hats; }
    // Cat's own hats stand at list indexes 1 to 3: 47 (5 paws), 6 (10), 30 (15).
    std::shared_ptr<game::ShopPetHatButton> hat(int index) const {
        return hats()->getOption(index);
    }
};

TEST_F(ShopHatsTest, ANewProfileShowsTheCatsListOnTheFirstPage) {
    openShop();
    ASSERT_EQ(hats()->itemTotal(), 64);
    EXPECT_EQ(hats()->getPageIndex(), 0);
    // The total is the index of the last page, not the number of pages: 64 hats at 8 a page fill 8
    // pages, numbered 0 to 7.
    EXPECT_EQ(hats()->getPageTotal(), 7);
    EXPECT_EQ(hats()->shownItemCount(), 8);
    EXPECT_TRUE(hat(0)->isSelected());
    EXPECT_TRUE(hat(0)->isOwned);
    const int prices[] = {5, 10, 15};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(hat(i)->canBuy);
        EXPECT_EQ(hat(i)->cost->text(), std::to_string(prices[i - 1]));
        // Locked here because the profile has no paws, although these hats can be bought.
        EXPECT_TRUE(hat(i)->isLocked()) << i;
    }
    for (int i = 4; i < 64; ++i) {
        EXPECT_FALSE(hat(i)->canBuy);
        EXPECT_TRUE(hat(i)->isLocked()) << i;
    }
    EXPECT_FALSE(hats()->previousButton->touchable());
    EXPECT_TRUE(hats()->nextButton->touchable());
}

TEST_F(ShopHatsTest, OwnHatsUnlockByWhatThePlayerCanAffordAndBuyingOneWearsIt) {
    // 12 paws cover the prices 5 and 10 but not 15, so the first two are unlocked and the third
    // isn't.
    Application::total_paws = 12;
    openShop();
    EXPECT_FALSE(hat(1)->isLocked());
    EXPECT_FALSE(hat(2)->isLocked());
    EXPECT_TRUE(hat(3)->isLocked());

    shop->onChooseHatTap(hat(2));
    // 12 - 10 leaves 2, which no longer covers the 5 of the first hat; that one must lock again
    // below.
    EXPECT_EQ(Application::total_paws, 2);
    EXPECT_EQ(Application::hat_ul[6], 1);
    // The profile keeps the worn hat as its type plus one, so type 6 is stored as 7.
    EXPECT_EQ(Application::cat_hat, 7);
    EXPECT_TRUE(has("event:buy:hats_cat_6"));
    EXPECT_LT(indexOf(PAWS), indexOf("flash"));
    EXPECT_LT(indexOf("flash"), indexOf("event:buy:hats_cat_6"));
    EXPECT_TRUE(hat(2)->isOwned);
    EXPECT_TRUE(hat(2)->isSelected());
    EXPECT_FALSE(hat(0)->isSelected());
    EXPECT_TRUE(hat(1)->isLocked());
    EXPECT_EQ(shop->petsMenu->getOption("cat")->character->hat->image->texture(),
              game::getTextureFrame("hats", 5));
}

TEST_F(ShopHatsTest, AnOwnHatOnePawShortIsRefusedInPawTokens) {
    // One below the price of 15. The refusal must leave the paws, the ownership and the worn hat
    // as they were.
    Application::total_paws = 14;
    openShop();
    shop->onChooseHatTap(hat(3));
    EXPECT_EQ(Application::total_paws, 14);
    EXPECT_EQ(Application::hat_ul[30], 0);
    EXPECT_EQ(Application::cat_hat, 1);
    EXPECT_EQ(bannerText(), "Not Enough Paw Tokens!");
    EXPECT_FALSE(has("flash"));
}

TEST_F(ShopHatsTest, WearingAnOwnedHatSavesWithoutFlashOrAnalytics) {
    openShop();
    // A general hat on page 5 is kept on its page when worn.
    const int index = 5 * 8;
    Application::setHatUnlocked(hat(index)->type);
    // The unlock is written straight to the profile, so the open shop has to be told to read it
    // again.
    shop->invalidate();
    hats()->scrollToSelectedIndex(index);
    shop->onChooseHatTap(hat(index));
    EXPECT_EQ(Application::cat_hat, hat(index)->type + 1);
    EXPECT_TRUE(hat(index)->isSelected());
    EXPECT_FALSE(hat(0)->isSelected());
    // 40 / 8 = 5, so wearing the hat must not turn the panel back to the first page.
    EXPECT_EQ(hats()->getPageIndex(), index / 8);
    EXPECT_TRUE(has(SAVE));
    EXPECT_FALSE(has("flash"));
    EXPECT_EQ(countOf("event:buy:hats_cat_" + std::to_string(hat(index)->type)), 0);

    // Any change of the wallet brings the panel back to the page of the worn hat.
    hats()->scrollToSelectedIndex(0);
    Application::applyProductToInventory("zv_earn_coins");
    EXPECT_EQ(hats()->getPageIndex(), index / 8);
}

TEST_F(ShopHatsTest, ALockedGeneralHatShowsTheUnlockHint) {
    openShop();
    // Index 10 lies past the three own hats, so the tap leads to a hint and not to a purchase.
    shop->onChooseHatTap(hat(10));
    int hints = 0;
    for (const auto& child : scene->children()) {
        hints +=
            dynamic_cast<game::InstructionsDistanceGoalUnlockHatsMessage*>(child.get()) ? 1 : 0;
    }
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(Application::total_paws, 0);
    EXPECT_EQ(Application::cat_hat, 1);
}

TEST_F(ShopHatsTest, TheMarkOnTheHatsButtonEndsWhenTheHatsPanelOpens) {
    openShop();
    const auto& button = shop->petsMenu->upgrades->hatsButton;
    EXPECT_TRUE(button->exclamationPoint->visible());
    shop->onBuyHatsTap();
    // Opening the panel sets this flag and saves it, and the mark on the button goes with it.
    EXPECT_TRUE(Application::tut5);
    EXPECT_TRUE(has(SAVE));
    EXPECT_EQ(shop->petsMenu->currentMenu, shop->petsMenu->hats);
    EXPECT_FALSE(button->exclamationPoint->visible());

    shop->onBuyUpgradesTap();
    EXPECT_EQ(shop->petsMenu->currentMenu, shop->petsMenu->upgrades);
    EXPECT_FALSE(button->exclamationPoint->visible());

    // The second shop is built from the same profile, which shows that the mark stays away because
    // of the stored flag and not because of the old button's state.
    shop->dispose();
    openShop();
    EXPECT_FALSE(shop->petsMenu->upgrades->hatsButton->exclamationPoint->visible());
}

TEST_F(ShopHatsTest, PagesTurnWithinTheirRangeOnly) {
    openShop();
    hats()->showPreviousPage();
    EXPECT_EQ(hats()->getPageIndex(), 0);
    // Seven steps reach the last page from page 0; the other two must have no effect.
    for (int i = 0; i < 9; ++i) {
        hats()->showNextPage();
    }
    EXPECT_EQ(hats()->getPageIndex(), 7);
    // No time has passed since the turns, so the page being left and the page being entered are
    // both shown, 8 + 8. After the slide one page of 8 remains.
    EXPECT_EQ(hats()->shownItemCount(), 16);
    run(0.5);
    EXPECT_EQ(hats()->shownItemCount(), 8);
    // Each page is 560 wide, so page 7 puts the strip at -3920.
    EXPECT_DOUBLE_EQ(hats()->strip->x(), -560 * 7);
    EXPECT_FALSE(hats()->nextButton->touchable());
    EXPECT_TRUE(hats()->previousButton->touchable());
}

TEST_F(ShopHatsTest, AWonGeneralHatShowsUnlockedForEveryPet) {
    Application::bunny_ul = true;
    Application::yourPetsArray = {"cat", "bunny"};
    // The first general hat stands at index 4, after the owned entry and the three own hats.
    Application::setHatUnlocked(Application::hats[0]);
    openShop();
    EXPECT_TRUE(hat(4)->isOwned);
    shop->onPetTap(shop->petsMenu->getOption("bunny"));
    EXPECT_TRUE(hat(4)->isOwned);
    // Index 1 now holds one of the bunny's own hats, which proves that the list was changed and
    // that index 4 was read from the new one.
    EXPECT_EQ(hat(1)->type, 11);
}

} // namespace
