/*
 * Builds the cannon's upgrade row and keeps it in step with Application::cannon. The constructor
 * only places the parts, so invalidate() has to run before the cost and the maxed-out label make
 * sense together, and again after the level changes. The drawing is handled apart from that:
 * animateIn() reveals it, animateOut() sends it off and refreshCannon() swaps in a new one.
 */
#include "menu/shop/BuyCannonUpgradesContainer.hpp"

#include "Application.hpp"
#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"
#include "menu/shop/ShopText.hpp"
#include "menu/widgets/CaptionPlate.hpp"
#include "platform/display/Quad.hpp"

#include <string>

namespace game {

BuyCannonUpgradesContainer::BuyCannonUpgradesContainer()
    : buyButton(std::make_shared<ImageButton>(getTexture("upgradeButton"))),
      cannonCost(std::make_shared<CannonCoinLabel>()),
      options(std::make_shared<CannonUpgradeBarContainer>()),
      maxedOutMessage(std::make_shared<platform::Image>(getTexture("maxOutUpgradeLabel"))),
      cannon(std::make_shared<ShopCannonContainer>()) {
    auto title = makeShopText(220, 24, "Upgrade Cannon", FontNames::DARORIZU_EFFECTS, 19, 0xFFFFFF);
    addChild(title);
    auto description = makeShopText(300, 16, "Increases the distance of the initial cannon launch",
                                    FontNames::DARORIZU, 11, 0x000000);
    // Clear of the title's descenders, which its plate would otherwise cover.
    description->setY(27);
    addChild(description);
    CaptionPlate::placeBehind(*description);
    buyButton->setPosition(55, 70);
    addChild(buyButton);
    // Measured from the button's right edge: a button 100 wide gives 55 + 50 + 3 = 108.
    options->setPosition(buyButton->x() + buyButton->width() / 2 + 3, 60);
    addChild(options);
    maxedOutMessage->setScale(0.8);
    maxedOutMessage->setPosition(options->x() + options->width() + 5, 56);
    addChild(maxedOutMessage);
    cannonCost->setPosition(230, 58);
    addChild(cannonCost);
    cannonBox = std::make_shared<platform::DisplayObjectContainer>();
    auto box = std::make_shared<platform::Quad>(BOX_RIGHT - BOX_LEFT, BOX_BOTTOM - BOX_TOP);
    box->setPosition(BOX_LEFT, BOX_TOP);
    // The mask sits on the holder and not on the drawing, so it stays in place while the drawing
    // moves and outlives each replacement.
    cannonBox->setMask(box);
    addChild(cannonBox);
    cannon->setScale(FIRST_SCALE);
    cannon->setPosition(CANNON_X, drawingY(FIRST_SCALE));
    // Hidden until animateIn(), so the drawing is not seen standing there before its arrival.
    cannon->setVisible(false);
    cannonBox->addChild(cannon);
}

void BuyCannonUpgradesContainer::animateIn() {
    cannon->setVisible(true);
    cannon->animateIn();
}

void BuyCannonUpgradesContainer::animateOut(std::function<void()> onComplete) {
    cannon->animateOut(std::move(onComplete));
}

void BuyCannonUpgradesContainer::refreshCannon() {
    if (isDisposed()) {
        return;
    }
    const int index = cannonBox->getChildIndex(cannon.get());
    // Holds the old drawing while the member is pointed at the new one, so it can still be removed
    // below.
    const auto old = cannon;
    cannon = std::make_shared<ShopCannonContainer>();
    cannon->setScale(REPLACEMENT_SCALE);
    // The y depends on the scale: 100 - 86 * 0.8 = 31.2 here against 41.52 at 0.68, and both put
    // the drawing's bottom at 100.
    cannon->setPosition(CANNON_X, drawingY(REPLACEMENT_SCALE));
    if (index >= 0) {
        cannonBox->addChildAt(cannon, index);
    } else {
        cannonBox->addChild(cannon);
    }
    old->removeFromParent(true);
    cannon->animateIn();
}

void BuyCannonUpgradesContainer::invalidate() {
    const int level = Application::cannon;
    // Levels count from 1 and the bar from 0, so level 1 shows no upgrades and level 4 shows
    // three.
    options->setValue(level - 1);
    if (level >= MAX_LEVEL) {
        cannonCost->setVisible(false);
        buyButton->setEnabled(false);
        maxedOutMessage->setVisible(true);
        return;
    }
    const int* price = Application::cannonPrice(level);
    cannonCost->setValueText(std::to_string(price ? *price : 0));
    cannonCost->setVisible(true);
    maxedOutMessage->setVisible(false);
    buyButton->setEnabled(true);
}

} // namespace game
