/*
 * Shows a pet's head in one hat over a starburst that starts hidden. The lock and the cost label
 * are built at once but join the display tree only through setLocked() and setCanBuy(); owning the
 * hat takes both off.
 */
#include "menu/ShopPetHatButton.hpp"

#include "global/TextureLookup.hpp"
#include "platform/display/Quad.hpp"

namespace game {

namespace {
constexpr double TOUCH_SIZE = 60;
constexpr double PORTRAIT_CUT = 73;
} // namespace

ShopPetHatButton::ShopPetHatButton(std::shared_ptr<ShopCharacter> character, int hatType)
    : type(hatType), selected(std::make_shared<SelectedStarburst>()),
      lock(std::make_shared<platform::Image>(getTexture("characterLockIcon"))),
      cost(std::make_shared<ShopPetHatCostLabel>()), portrait(std::move(character)) {
    // A character passed in is used as it comes; only one made here gets init().
    if (!portrait) {
        portrait = std::make_shared<ShopCharacter>();
        portrait->init();
    }
    selected->setScale(0.6);
    selected->setVisible(false);
    addChild(selected);
    // Must come before the measuring below, so that the bounds take in the hat.
    portrait->setHat(type);
    // Only the head and the hat show: the portrait is cut below its top.
    const platform::Rectangle bounds = portrait->getBounds(portrait.get());
    // Empty bounds fall back to a width of 80, so the mask still has an area.
    auto cut = std::make_shared<platform::Quad>(bounds.width > 0 ? bounds.width : 80, PORTRAIT_CUT);
    cut->setPosition(bounds.x, bounds.y);
    portrait->setMask(cut);
    // Centres the cut on the button: with bounds.y at -50, y becomes -36.5 + 50 = 13.5 and the
    // visible part runs from -36.5 to 36.5.
    portrait->setY(-PORTRAIT_CUT / 2 - bounds.y);
    addChild(portrait);
    lock->setScale(0.8);
    lock->setPivot(lock->texture() ? lock->texture()->width() / 2 : 0,
                   lock->texture() ? lock->texture()->height() / 2 : 0);
    cost->setPosition(-cost->width() / 2, 12);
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
    // Passing false only clears the flag; the lock and the cost are not put back.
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
    // Either may be off the display tree at this point, so both are disposed by name.
    lock->dispose();
    cost->dispose();
}

} // namespace game
