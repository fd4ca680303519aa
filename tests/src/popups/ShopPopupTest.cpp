/*
 * Runs the shop factories from MenuWiring through the menu hooks: as a popup, as the post-play
 * menu, and opened from the pre-play frame. A factory returns an overlay that pairs a view with
 * functions to play it in and out, while adding the view to the scene and disposing it is left to
 * the host. Stepping on after a shop has gone shows whether part of its entrance lives on.
 */
#include "src/menu/shop/ShopFixture.hpp"

#include "menu/preplay/PrepareGameScreen.hpp"
#include "popups/ShopPopup.hpp"
#include "wiring/MenuWiring.hpp"

#include <gtest/gtest.h>

namespace {

using game::Application;

// The menus' shops are the shell's; the rest stays recorded.
class ShopPopupTest : public ShopFixture {
protected:
    // The base SetUp() runs first so that it cannot overwrite the two hooks replaced here.
    void SetUp() override {
        ShopFixture::SetUp();
        menuHooks->createShopPopup = wired->createShopPopup;
        menuHooks->createShopMenu = wired->createShopMenu;
    }

    game::MenuHooksPtr wired = game::MenuWiring::makeMenuHooks();
};

TEST_F(ShopPopupTest, HoldsTheShopOverADimmerAndBothHostsGetTheirShops) {
    const game::MenuOverlay overlay = menuHooks->createShopPopup();
    auto popup = std::dynamic_pointer_cast<game::ShopPopup>(overlay.view);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getChildAt(0), popup->background);
    EXPECT_EQ(popup->getChildAt(1), popup->shop);
    EXPECT_DOUBLE_EQ(popup->shop->x(), 400);
    EXPECT_DOUBLE_EQ(popup->shop->y(), 250);
    EXPECT_DOUBLE_EQ(popup->background->alpha(), 0.75);
    // Played in before it is added, whereas the menu below is added first; both orders have to
    // work.
    overlay.playIn();
    scene->addChild(popup);
    // The help goes above the shop inside the popup.
    EXPECT_EQ(popup->numChildren(), 3);
    popup->removeFromParent(true);
    run(3);

    // The post-play flow's shop leaves with its exit, then its host disposes it.
    const game::MenuOverlay postPlay = menuHooks->createShopMenu();
    auto menu = std::dynamic_pointer_cast<game::ShopMenu>(postPlay.view);
    ASSERT_NE(menu, nullptr);
    scene->addChild(menu);
    postPlay.playIn();
    int left = 0;
    // The callback has to run exactly once, and the view stays in the scene until the host removes
    // it.
    postPlay.playOut([&left] { ++left; });
    run(0.45);
    EXPECT_EQ(left, 1);
    menu->removeFromParent(true);
}

TEST_F(ShopPopupTest, ABackKeyDuringTheEntranceOverThePrePlayFrameEndsEverythingOfTheShop) {
    Application::tut7 = true;
    auto frame = game::PrepareGameScreen::create(menuHooks);
    scene->addChild(frame);
    frame->openShop();
    std::shared_ptr<game::ShopPopup> popup;
    // openShop() is not used for a result here, so the popup is looked up among the scene's
    // children.
    for (const auto& child : scene->children()) {
        if (auto found = std::dynamic_pointer_cast<game::ShopPopup>(child)) {
            popup = found;
        }
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(frame->parent(), nullptr);
    run(0.5);
    // Taken before the back key disposes the popup, so that its visibility can be checked
    // afterwards.
    const auto cannon = popup->shop->cannonMenu->cannon;
    game::NavigationStack::triggerLast();
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_TRUE(popup->shop->isDisposed());
    // The frame left the scene when the shop opened and is back as soon as the key is handled,
    // with no exit to wait for.
    EXPECT_EQ(frame->parent(), scene.get());
    // What remained of the entrance, the cannon's arrival included, never happens.
    run(3);
    EXPECT_FALSE(cannon->visible());
    EXPECT_EQ(engine->getObjects().getLength(), 0);
    frame->dispose();
}

} // namespace
