/*
 * Lays the shop over a background and passes the entrance and exit on to the shop.
 */
#include "popups/ShopPopup.hpp"

namespace game {

std::shared_ptr<ShopPopup> ShopPopup::create(MenuHooksPtr hooks) {
    auto popup = std::make_shared<ShopPopup>();
    popup->background = std::make_shared<BackgroundScreen>();
    popup->shop = ShopMenu::create(std::move(hooks));
    popup->shop->setPosition(400, 250);
    // Added first, so it is drawn behind the shop.
    popup->addChild(popup->background);
    popup->addChild(popup->shop);
    return popup;
}

MenuOverlay ShopPopup::makeOverlay(MenuHooksPtr hooks) {
    return MenuOverlay::forScreen(create(std::move(hooks)));
}

void ShopPopup::animateIn(IMenuScreen::Completion onComplete) {
    // The background does not move; the completion goes to the shop's own animation.
    shop->animateIn(std::move(onComplete));
}

void ShopPopup::animateOut(IMenuScreen::Completion onComplete) {
    shop->animateOut(std::move(onComplete));
}

} // namespace game
