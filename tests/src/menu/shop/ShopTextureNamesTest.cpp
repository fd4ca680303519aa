/*
 * Gives the main store a small texture for every generated name, opens the shop popup and walks
 * its menus through their states, checking after each change that the images have a texture. The
 * shop is driven through static fields of Application, so coins, tokens and unlocked hats are set
 * before the popup is created, and later changes are followed by an explicit refresh.
 */
#include "ShopFixture.hpp"

#include "Application.hpp"
#include "popups/ShopPopup.hpp"

#include "support/GeneratedTextureNames.hpp"

namespace {

using game::Application;
using testsupport::expectEveryImageTextured;

// Every texture of the generated sets as a tiny texture in the main store: an image of
// the shop that finds nothing asks for a name the game does not have.
class ShopTextureNamesTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        for (const auto& name : testsupport::generatedTextureNames()) {
            addTexture(name, 8, 8);
        }
    }
};

TEST_F(ShopTextureNamesTest, EveryPartOfTheShopInEveryState) {
    Application::cannon = 4;
    Application::total_coins = 100000;
    Application::total_paws = 100;
    for (int hat = 1; hat < Application::hatTotal; ++hat) {
        Application::setHatUnlocked(hat);
    }
    const auto popup = game::ShopPopup::create(menuHooks);
    shop = popup->shop;
    scene->addChild(popup);
    expectEveryImageTextured(*popup, "popup");
    // The popup already exists when the hats change, so the shop is invalidated before its buttons
    // are examined.
    for (const std::string& pet : Application::petsArray) {
        Application::setPetHatType(pet, 84);
    }
    shop->invalidate();
    for (const auto& button : shop->petsMenu->buttons) {
        for (int state = 1; state <= 3; ++state) {
            button->setState(state);
            // Button name and state go into the label, so a failure tells which of the three
            // states lacks a picture.
            expectEveryImageTextured(*button, button->name() + " " + std::to_string(state));
        }
    }
    expectEveryImageTextured(*shop->petsMenu->hats, "hats");
    for (int i = 0; i < shop->petsMenu->hats->itemTotal(); ++i) {
        expectEveryImageTextured(*shop->petsMenu->hats->getOption(i), "hat " + std::to_string(i));
    }
    shop->onBuyPawTap();
    shop->buyPawTokenMenu->showBoughtMessage();
    expectEveryImageTextured(*shop->buyPawTokenMenu, "exchange");
    for (int level = 1; level <= 4; ++level) {
        Application::cannon = level;
        // Assigning the level alone only changes the static field; the menu is asked to redraw for
        // each level.
        shop->cannonMenu->refreshCannon();
        expectEveryImageTextured(*shop->cannonMenu, "cannon " + std::to_string(level));
    }
    popup->removeFromParent(true);
    shop.reset();
}

} // namespace
