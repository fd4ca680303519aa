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
    auto popup = create();
    const std::weak_ptr<ShopPopup> weak = popup;
    MenuOverlay overlay;
    overlay.view = popup;
    overlay.animateIn = [weak] {
        if (auto live = weak.lock()) {
            live->animateIn();
        }
    };
    overlay.animateOut = [weak](std::function<void()> done) {
        if (auto live = weak.lock(); live && !live->isDisposed()) {
            live->animateOut(std::move(done));
        } else if (done) {
            done();
        }
    };
    return overlay;
}

void ShopPopup::animateIn(IMenuScreen::Completion onComplete) {
    shop->animateIn(std::move(onComplete));
}

void ShopPopup::animateOut(IMenuScreen::Completion onComplete) {
    shop->animateOut(std::move(onComplete));
}

} // namespace game
