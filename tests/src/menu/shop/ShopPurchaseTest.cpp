/*
 * Calls the shop's tap handlers with chosen balances and checks three things after each: the
 * wallet and levels in the static Application fields, the refreshed widgets, and the `events` log,
 * in which the fixture records sounds, saves, flashes and analytics in order. Prices are mostly
 * tested from both sides, with the exact amount and with one coin less. The handlers are called
 * directly, so they have to hold their rules even where the button itself could not be touched.
 */
#include "ShopFixture.hpp"

#include "Application.hpp"
#include "menu/shop/PawsBoughtMessageContainer.hpp"
#include "platform/assets/TimelineAnimationData.hpp"

#include <gtest/gtest.h>

namespace {

using game::Application;

class ShopPurchaseTest : public ShopFixture {};

// ---- Pets ----

TEST_F(ShopPurchaseTest, PetWithExactBalanceIsBoughtWithItsEffectsInOrder) {
    // Exactly the bunny's price, so the purchase must leave 0 and a comparison that demanded more
    // than the price would refuse it.
    Application::total_coins = 1000;
    openShop();
    shop->onPetTap(shop->petsMenu->getOption("bunny"));

    EXPECT_EQ(Application::total_coins, 0);
    EXPECT_TRUE(Application::bunny_ul);
    EXPECT_EQ(Application::yourPetsArray, (std::vector<std::string>{"cat", "bunny"}));
    // buy (cash sound, its save, the wallet's broadcast), the shop's save, flash, analytics.
    const int cash = indexOf("sfx:sfx_cash:20");
    const int wallet = indexOf(COINS);
    const int flash = indexOf("flash");
    const int tracked = indexOf("event:buy:pet_bunny");
    // The sound has to be found before orders are compared, because the negative index of a
    // missing event would count as earlier than everything else.
    ASSERT_GE(cash, 0);
    EXPECT_LT(cash, wallet);
    EXPECT_GE(countOf(SAVE), 2);
    // Looks for the last save between the wallet's broadcast and the flash. With cash at 0, saves
    // at 1 and 3, the broadcast at 2 and the flash at 4, it ends as 3 and passes. If the only save
    // were the one at 1, it would stay -1 and fail the comparison with the broadcast.
    int lastSaveBeforeFlash = -1;
    for (int i = wallet; i < flash; ++i) {
        lastSaveBeforeFlash = events[i] == SAVE ? i : lastSaveBeforeFlash;
    }
    EXPECT_GT(lastSaveBeforeFlash, wallet);
    EXPECT_LT(flash, tracked);
    const auto flashQuad = lastFlash();
    ASSERT_NE(flashQuad, nullptr);
    // No time has been advanced since the tap, so this is the flash's opening strength, before any
    // fading.
    EXPECT_DOUBLE_EQ(flashQuad->alpha(), 0.8);
    // The refresh shows the final picture: bought pet owned, the cat still selected.
    EXPECT_EQ(shop->petsMenu->getOption("bunny")->getState(), game::ShopPetButton::STATE_OWNED);
    EXPECT_EQ(shop->petsMenu->getOption("cat")->getState(), game::ShopPetButton::STATE_SELECTED);
    // Buying a pet does not select it; that takes a second tap, once the pet is owned.
    EXPECT_EQ(shop->currentPet, "cat");
    EXPECT_EQ(shop->petsMenu->currentMenu, shop->petsMenu->upgrades);
}

TEST_F(ShopPurchaseTest, PetOneCoinShortChangesNothingAndShowsTheBanner) {
    Application::total_coins = 999;
    openShop();
    shop->onPetTap(shop->petsMenu->getOption("bunny"));

    EXPECT_EQ(Application::total_coins, 999);
    EXPECT_FALSE(Application::bunny_ul);
    EXPECT_EQ(Application::yourPetsArray, (std::vector<std::string>{"cat"}));
    EXPECT_TRUE(has("sfx:sfx_denied:10"));
    EXPECT_FALSE(has("flash"));
    // The banner is added to the scene and not to the shop, so its parent tells whether it is
    // being shown.
    EXPECT_EQ(shop->affordBuyMessage->parent(), scene.get());
    EXPECT_EQ(shop->petsMenu->getOption("bunny")->getState(), game::ShopPetButton::STATE_CAN_BUY);
}

TEST_F(ShopPurchaseTest, PetsPlayInTheOrderBought) {
    // The dearest pet costs 17000 and the bunny 1000, so this pays for both.
    Application::total_coins = 18000;
    openShop();
    // The croc is bought first although it comes after the bunny in the shop's own order. The list
    // can therefore match only if each purchase is appended as it happens.
    shop->onPetTap(shop->petsMenu->getOption("croc"));
    shop->onPetTap(shop->petsMenu->getOption("bunny"));
    EXPECT_EQ(Application::yourPetsArray, (std::vector<std::string>{"cat", "croc", "bunny"}));
}

TEST_F(ShopPurchaseTest, BuyingAPetWhileTheHatsShowPutsTheUpgradesBack) {
    Application::total_coins = 1000;
    openShop();
    shop->onBuyHatsTap();
    ASSERT_EQ(shop->petsMenu->currentMenu, shop->petsMenu->hats);
    shop->onPetTap(shop->petsMenu->getOption("bunny"));
    EXPECT_EQ(shop->petsMenu->currentMenu, shop->petsMenu->upgrades);
    EXPECT_EQ(shop->petsMenu->upgrades->parent(), shop->petsMenu.get());
    // The hats panel is only detached, not destroyed, which is why it can still be asked for its
    // parent.
    EXPECT_EQ(shop->petsMenu->hats->parent(), nullptr);
}

TEST_F(ShopPurchaseTest, TappingTheSelectedPetDoesNothing) {
    openShop();
    shop->onPetTap(shop->petsMenu->getOption("cat"));
    // An empty log means that there was no sound, save, flash or analytics event, so the tap was
    // ignored and not merely refused.
    EXPECT_TRUE(events.empty());
}

// ---- Upgrades ----

struct UpgradeCase {
    const char* kind; // "rocket" or "magnet"
    // The pet's level before the tap; a purchase raises it by one.
    int level;
    // The whole balance. In the cases that succeed it equals the price, so nothing may be left
    // over.
    int coins;
    bool bought;
    // The analytics name of the level being bought. Refused cases carry it as well, so that its
    // absence from the log can be checked.
    const char* action;
};

class ShopUpgradeTest : public ShopFixture, public testing::WithParamInterface<UpgradeCase> {};

TEST_P(ShopUpgradeTest, BuysTheNextLevelOnlyWithTheFullPrice) {
    const UpgradeCase& c = GetParam();
    const bool rocket = std::string(c.kind) == "rocket";
    // A reference to the static field and not a copy, so reading `level` after the tap gives the
    // value the shop has written. The starting value is still found in c.level.
    int& level = rocket ? Application::cat_rocketFuel : Application::cat_coinMagnet;
    level = c.level;
    Application::total_coins = c.coins;
    openShop();
    rocket ? shop->onBuyRocketTap() : shop->onBuyMagnetTap();

    EXPECT_EQ(level, c.bought ? c.level + 1 : c.level);
    EXPECT_EQ(has(std::string("event:buy:") + c.action), c.bought);
    EXPECT_EQ(has("flash"), c.bought);
    if (c.bought) {
        EXPECT_EQ(Application::total_coins, 0);
    } else {
        EXPECT_EQ(Application::total_coins, c.coins);
        EXPECT_EQ(shop->affordBuyMessage->parent(), scene.get());
    }
    const auto& panel = shop->petsMenu->upgrades;
    const auto& bar = rocket ? panel->rocket : panel->magnet;
    // The bar is checked after refusals too, where it has to keep showing the old level.
    EXPECT_EQ(bar->getValue(), level);
    const auto& complete = rocket ? panel->upgradeCompleteRocket : panel->upgradeCompleteMagnet;
    EXPECT_EQ(complete->visible(), level == 3);
}

// Together the cases fix the rocket's prices at 400, 800 and 2000, and the magnet's at 1000, 2000
// and 4000. For the magnet's second level only the refusal is listed: 1999 coins at level 1 are
// one short of 2000.
INSTANTIATE_TEST_SUITE_P(Levels, ShopUpgradeTest,
                         testing::Values(UpgradeCase{"rocket", 0, 400, true, "rocket_fuel_1"},
                                         UpgradeCase{"rocket", 0, 399, false, "rocket_fuel_1"},
                                         UpgradeCase{"rocket", 1, 800, true, "rocket_fuel_2"},
                                         UpgradeCase{"rocket", 2, 2000, true, "rocket_fuel_3"},
                                         UpgradeCase{"rocket", 2, 1999, false, "rocket_fuel_3"},
                                         UpgradeCase{"magnet", 0, 1000, true, "magnet_1"},
                                         UpgradeCase{"magnet", 1, 1999, false, "magnet_2"},
                                         UpgradeCase{"magnet", 2, 4000, true, "magnet_3"}));

TEST_F(ShopPurchaseTest, AFullyUpgradedPetIgnoresTheTapAndGreysTheButton) {
    Application::cat_rocketFuel = 3;
    Application::cat_coinMagnet = 1;
    // More than enough money, so that a refusal can only come from the level already being at its
    // top.
    Application::total_coins = 100000;
    openShop();
    const auto& panel = shop->petsMenu->upgrades;
    EXPECT_FALSE(panel->rocketCost->visible());
    EXPECT_FALSE(panel->buyRocketButton->touchable());
    EXPECT_DOUBLE_EQ(panel->buyRocketButton->alpha(), 0.3);
    EXPECT_TRUE(panel->upgradeCompleteRocket->visible());
    EXPECT_TRUE(panel->magnetCost->visible());
    EXPECT_EQ(panel->magnetCost->text(), "2000");
    EXPECT_TRUE(panel->buyMagnetButton->touchable());

    // The button is untouchable, but the handler is called past it and has to turn the purchase
    // down by itself, without even the denied sound.
    shop->onBuyRocketTap();
    EXPECT_EQ(Application::cat_rocketFuel, 3);
    EXPECT_EQ(Application::total_coins, 100000);
    EXPECT_TRUE(events.empty());
}

TEST_F(ShopPurchaseTest, UpgradesActOnTheSelectedPetAndItsSummaryShowsOnceDeselected) {
    Application::bunny_ul = true;
    Application::yourPetsArray = {"cat", "bunny"};
    Application::cat_rocketFuel = 3;
    Application::cat_coinMagnet = 2;
    // The price of the magnet's step from 2 to 3, which brings the cat to 3 and 3 and so makes its
    // summary say that it is maxed out.
    Application::total_coins = 4000;
    openShop();
    shop->onBuyMagnetTap();
    EXPECT_EQ(Application::cat_coinMagnet, 3);

    // The summary belongs to the owned state, so the cat has to lose the selection before its
    // message can be seen.
    shop->onPetTap(shop->petsMenu->getOption("bunny"));
    EXPECT_EQ(shop->currentPet, "bunny");
    const auto cat = shop->petsMenu->getOption("cat");
    EXPECT_EQ(cat->getState(), game::ShopPetButton::STATE_OWNED);
    EXPECT_TRUE(cat->upgrades->maxedOutMessage->visible());
    EXPECT_EQ(cat->upgrades->rocket->getValue(), 3);
    // The panel now shows the bunny's levels and prices.
    EXPECT_EQ(shop->petsMenu->upgrades->rocket->getValue(), 0);
    EXPECT_EQ(shop->petsMenu->upgrades->rocketCost->text(), "400");
    EXPECT_EQ(shop->petsMenu->upgrades->magnetCost->text(), "1000");
}

// ---- Cannon ----

TEST_F(ShopPurchaseTest, CannonFromLevelThreeCostsTenThousandAndEndsFullyUpgraded) {
    Application::cannon = 3;
    Application::total_coins = 10000;
    openShop();
    EXPECT_EQ(shop->cannonMenu->cannonCost->text(), "10000");
    // The row of options counts from zero, one behind the cannon's level: level 3 shows 2, and
    // level 4 shows 3.
    EXPECT_EQ(shop->cannonMenu->options->getValue(), 2);

    shop->onBuyCannonTap();
    EXPECT_EQ(Application::cannon, 4);
    EXPECT_EQ(Application::total_coins, 0);
    EXPECT_TRUE(has("event:buy:cannon_4"));
    EXPECT_TRUE(has("flash"));
    // Without a leaving timeline the replacement comes at once, showing the new gun.
    EXPECT_EQ(shop->cannonMenu->cannon->gun->getLevel(), 4);
    EXPECT_DOUBLE_EQ(shop->cannonMenu->cannon->scaleX(), 0.8);
    EXPECT_TRUE(shop->cannonMenu->cannon->visible());
    EXPECT_FALSE(shop->cannonMenu->cannonCost->visible());
    EXPECT_FALSE(shop->cannonMenu->buyButton->touchable());
    EXPECT_TRUE(shop->cannonMenu->maxedOutMessage->visible());
    EXPECT_EQ(shop->cannonMenu->options->getValue(), 3);

    // The log is emptied so that the next check covers the second tap alone, which must leave no
    // trace at the top level.
    events.clear();
    shop->onBuyCannonTap();
    EXPECT_TRUE(events.empty());
}

TEST_F(ShopPurchaseTest, CannonOneCoinShortStaysAtItsLevel) {
    Application::total_coins = 1999;
    openShop();
    // Kept to compare identity: a refused purchase has to leave the very same drawing in place,
    // not an equal one built anew.
    const auto drawing = shop->cannonMenu->cannon;
    shop->onBuyCannonTap();
    EXPECT_EQ(Application::cannon, 1);
    EXPECT_EQ(shop->cannonMenu->cannon, drawing);
    EXPECT_FALSE(has("flash"));
}

TEST_F(ShopPurchaseTest, CannonReplacementWaitsForTheLeavingTimelineAndIsMadeOnce) {
    std::string error;
    // A ten-frame timeline with the same values in each frame, since only its length matters here.
    // The comma goes before each entry except the first, which keeps the JSON valid.
    std::string json = R"({"name":"out","frameCount":10,"parts":{"gun":[)";
    for (int i = 0; i < 10; ++i) {
        json += std::string(i ? "," : "") + "[1,0,0,1,0,0,1]";
    }
    json += "]}}";
    auto data = platform::TimelineAnimationData::parse(json, "out", error);
    ASSERT_TRUE(data) << error;
    // Having a leaving timeline is what delays the replacement; without one the new drawing
    // appears at once, as the level-three test shows. Both timelines are registered before the
    // shop is opened.
    game::GlobalServices::assets->addTimelineAnimation(game::ShopCannonContainer::ANIMATE_OUT,
                                                       data);
    game::GlobalServices::assets->addTimelineAnimation(game::ShopCannonContainer::ANIMATE_IN, data);
    // Enough for two upgrades: the first takes 2000 and the remaining 5000 pay for the second.
    Application::total_coins = 7000;
    openShop();
    // The test holds on to the old drawing, so it can still be asked whether it was disposed after
    // the shop has let go of it.
    const auto first = shop->cannonMenu->cannon;
    shop->onBuyCannonTap();
    clock->advanceTime(0.1);
    // A second upgrade while the drawing leaves restarts the leaving.
    shop->onBuyCannonTap();
    EXPECT_EQ(shop->cannonMenu->cannon, first);
    // Half a second in steps of one frame, long enough for the restarted leaving to finish.
    for (int i = 0; i < 30; ++i) {
        clock->advanceTime(1.0 / 60);
    }
    const auto replacement = shop->cannonMenu->cannon;
    EXPECT_NE(replacement, first);
    EXPECT_TRUE(first->isDisposed());
    // Level 3 and not 2: the single replacement shows the cannon as it stands after both
    // purchases.
    EXPECT_EQ(replacement->gun->getLevel(), 3);
    // Another half second gives a second replacement, left pending by the first tap, time to show
    // itself; the drawing must stay the same.
    for (int i = 0; i < 30; ++i) {
        clock->advanceTime(1.0 / 60);
    }
    EXPECT_EQ(shop->cannonMenu->cannon, replacement);
}

// ---- Paw tokens ----

TEST_F(ShopPurchaseTest, TwoExchangesSpendFourThousandCoinsForTwoPawTokens) {
    Application::total_coins = 4000;
    openShop();
    shop->onBuyPawTap();
    shop->onBuyPawTap();
    EXPECT_EQ(Application::total_coins, 0);
    EXPECT_EQ(Application::total_paws, 2);
    EXPECT_EQ(countOf("event:buy:paw_token"), 2);
    // The messages have no accessor of their own, so they are counted by type among the menu's
    // children. The cast gives null for the other children, which add 0.
    int pops = 0;
    for (const auto& child : shop->buyPawTokenMenu->children()) {
        pops += dynamic_cast<game::PawsBoughtMessageContainer*>(child.get()) ? 1 : 0;
    }
    EXPECT_EQ(pops, 2);
    EXPECT_EQ(shop->inventoryInfo->coinsTextField->text(), "0");
    EXPECT_EQ(shop->inventoryInfo->pawsTextField->text(), "2");
    // The pops remove themselves.
    run(2);
    pops = 0;
    for (const auto& child : shop->buyPawTokenMenu->children()) {
        pops += dynamic_cast<game::PawsBoughtMessageContainer*>(child.get()) ? 1 : 0;
    }
    EXPECT_EQ(pops, 0);
    // The icon has to be fully opaque again once the messages are gone.
    EXPECT_DOUBLE_EQ(shop->buyPawTokenMenu->pawIcon->alpha(), 1);
}

TEST_F(ShopPurchaseTest, ExchangeOneCoinShortChangesNothing) {
    Application::total_coins = 1999;
    openShop();
    shop->onBuyPawTap();
    EXPECT_EQ(Application::total_coins, 1999);
    EXPECT_EQ(Application::total_paws, 0);
    EXPECT_FALSE(has("event:buy:paw_token"));
}

TEST_F(ShopPurchaseTest, WalletChangesFromElsewhereRefreshTheBalance) {
    openShop();
    // Nothing is tapped here. The wallet's broadcast alone has to bring the labels up to date,
    // adding 500 coins and then 2 paws to an empty balance.
    Application::applyProductToInventory("zv_earn_coins");
    EXPECT_EQ(shop->inventoryInfo->coinsTextField->text(), "500");
    Application::applyProductToInventory("zv_earn_paws");
    EXPECT_EQ(shop->inventoryInfo->pawsTextField->text(), "2");
}

} // namespace
