/*
 * Fills two static makers with calls into the shop, so install() must run before a screen asks for
 * either.
 */
#include "menu/ShopHooks.hpp"

#include "menu/MenuHooks.hpp"
#include "menu/PostPlayHooks.hpp"
#include "menu/ShopMenu.hpp"
#include "popups/ShopPopup.hpp"

namespace game {

void ShopHooks::install() {
    MenuHooks::createShopPopup = [] { return ShopPopup::makeOverlay(); };
    PostPlayHooks::createShopMenu = [] { return ShopMenu::makeOverlay(); };
}

} // namespace game
