#include "popups/ShopPopup.hpp"

namespace game {

std::shared_ptr<ShopPopup> ShopPopup::create() {
    auto popup = std::make_shared<ShopPopup>();
    popup->background = std::make_shared<BackgroundScreen>();
    popup->shop = ShopMenu::create();
    popup->shop->setPosition(400, 250);
    popup->addChild(popup->background);
    popup->addChild(popup->shop);
    return popup;
}

MenuOverlay ShopPopup::makeOverlay() {
    return MenuOverlay::forScreen(create());
}

void ShopPopup::animateIn(IMenuScreen::Completion onComplete) {
    shop->animateIn(std::move(onComplete));
}

void ShopPopup::animateOut(IMenuScreen::Completion onComplete) {
    shop->animateOut(std::move(onComplete));
}

} // namespace game
