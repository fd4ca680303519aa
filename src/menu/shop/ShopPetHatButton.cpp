#include "menu/shop/ShopPetHatButton.hpp"

#include "global/TextureLookup.hpp"
#include "platform/display/Quad.hpp"

namespace game {

namespace {
constexpr double TOUCH_SIZE = 60;
// The part of the portrait shown, in its own units from its top: the tallest hat down
// to below the chin, scaled so that it and the price fit one 70 x 80 place of the page.
constexpr double PORTRAIT_TOP = 10;
constexpr double PORTRAIT_BOTTOM = 94;
constexpr double PORTRAIT_SCALE = 0.62;
constexpr double PORTRAIT_SHOWN_TOP = -36;
constexpr double COST_SCALE = 0.8;
// The starburst spans its hat's place on the page and no more, so that the page's mask
// never cuts it: a low hat of the zig-zag has 33 units below its centre, the first hat
// 35 to its left.
constexpr double SELECTED_SIZE = 66;
} // namespace

ShopPetHatButton::ShopPetHatButton(std::shared_ptr<ShopCharacter> character, int hatType)
    : type(hatType), selected(std::make_shared<SelectedStarburst>()),
      lock(std::make_shared<platform::Image>(getTexture("characterLockIcon"))),
      cost(std::make_shared<ShopPetHatCostLabel>()), portrait(std::move(character)) {
    if (!portrait) {
        portrait = std::make_shared<ShopCharacter>();
        portrait->init();
    }
    if (selected->width() > 0) {
        selected->setScale(SELECTED_SIZE / selected->width());
    }
    selected->setVisible(false);
    addChild(selected);
    portrait->setHat(type);
    // Only the head and the hat show, with the price below them.
    const platform::Rectangle bounds = portrait->getBounds(portrait.get());
    auto cut = std::make_shared<platform::Quad>(bounds.width > 0 ? bounds.width : 80,
                                                PORTRAIT_BOTTOM - PORTRAIT_TOP);
    cut->setPosition(bounds.x, bounds.y + PORTRAIT_TOP);
    portrait->setMask(cut);
    portrait->setScale(PORTRAIT_SCALE);
    portrait->setY(PORTRAIT_SHOWN_TOP - (bounds.y + PORTRAIT_TOP) * PORTRAIT_SCALE);
    addChild(portrait);
    lock->setScale(0.8);
    lock->setPivot(lock->texture() ? lock->texture()->width() / 2 : 0,
                   lock->texture() ? lock->texture()->height() / 2 : 0);
    cost->setScale(COST_SCALE);
    cost->setPosition(-cost->width() / 2,
                      PORTRAIT_SHOWN_TOP + (PORTRAIT_BOTTOM - PORTRAIT_TOP) * PORTRAIT_SCALE + 1);
    setHitArea({-TOUCH_SIZE / 2, -TOUCH_SIZE / 2, TOUCH_SIZE, TOUCH_SIZE});
}

void ShopPetHatButton::setCanBuy(bool value) {
    canBuy = value;
    if (value) {
        addChild(cost);
    } else {
        cost->removeFromParent();
    }
}

void ShopPetHatButton::setLocked(bool value) {
    if (value) {
        addChild(lock);
    } else {
        lock->removeFromParent();
    }
}

void ShopPetHatButton::setOwned(bool value) {
    isOwned = value;
    if (value) {
        setLocked(false);
        cost->removeFromParent();
    }
}

void ShopPetHatButton::dispose() {
    if (isDisposed()) {
        return;
    }
    DefaultButton::dispose();
    lock->dispose();
    cost->dispose();
}

} // namespace game
