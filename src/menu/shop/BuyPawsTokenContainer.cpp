#include "menu/shop/BuyPawsTokenContainer.hpp"

#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/SequenceMotion.hpp"
#include "constants/FontNames.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "menu/shop/PawsBoughtMessageContainer.hpp"
#include "menu/shop/ShopText.hpp"
#include "menu/widgets/CaptionPlate.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

namespace {
// One row: the paw icon, the exchange button beside it, and right of the button the
// title, the price and the line under each other. The button keeps to the top of the
// shop, so that its tap area ends above the pet carousel's.
constexpr double ROW_CENTRE_Y = 24;
constexpr double ICON_X = 0;
constexpr double BUTTON_GAP = 2;
constexpr double TEXT_GAP = 8;

// Shrinks and fades the object away, then brings it back 0.8 s later.
void playMakeWay(const std::shared_ptr<platform::DisplayObject>& object) {
    auto sequence = std::make_shared<SequenceMotion>();
    sequence->add(MotionUtil::getScaleFadeOut(object, 0.4, 0.3));
    auto back = MotionUtil::getScaleFadeIn(object, 0.3);
    back->setStartDelay(0.8);
    sequence->add(back);
    sequence->setObject(object);
    addMotion(sequence);
}
} // namespace

BuyPawsTokenContainer::BuyPawsTokenContainer()
    : pawIcon(std::make_shared<platform::Image>(getTexture("pawTokenIcon"))),
      buyButton(std::make_shared<ImageButton>(getTexture("exchangeButton"))),
      costTxt(makeShopText(74.5, 22, "0", FontNames::DARORIZU_EFFECTS, 16, 0xFFFFFF,
                           platform::HAlign::Right)) {
    if (pawIcon->texture()) {
        pawIcon->setPivot(pawIcon->texture()->width() / 2, pawIcon->texture()->height() / 2);
    }
    pawIcon->setPosition(ICON_X, ROW_CENTRE_Y);
    pawIcon->setTouchable(false);
    buyButton->setPosition(ICON_X + pawIcon->width() / 2 + BUTTON_GAP + buyButton->width() / 2,
                           ROW_CENTRE_Y);
    addChild(buyButton);
    // Above the exchange button.
    addChild(pawIcon);
    const double textX = buyButton->x() + buyButton->width() / 2 + TEXT_GAP;
    auto title = makeShopText(150, 22, "+1 Paw Token", FontNames::DARORIZU_EFFECTS, 17, 0xFFFFFF);
    title->setPosition(textX, -2);
    addChild(title);
    costTxt->setPosition(textX, 20);
    addChild(costTxt);
    auto coinIcon = std::make_shared<platform::Image>(getTexture("coinIcon"));
    if (coinIcon->width() > 0) {
        coinIcon->setScale(30 / coinIcon->width());
    }
    coinIcon->setPosition(costTxt->x() + 74.5 + 3, costTxt->y() - 2);
    coinIcon->setTouchable(false);
    addChild(coinIcon);
    auto line =
        makeShopText(180, 14, "Convert coins for paw tokens", FontNames::DARORIZU, 11, 0x000000);
    // Its plate clear of the coin icon above and of the carousel below.
    line->setPosition(textX, 48);
    addChild(line);
    CaptionPlate::placeBehind(*line);
}

void BuyPawsTokenContainer::showBoughtMessage() {
    auto message = std::make_shared<PawsBoughtMessageContainer>();
    message->setPosition(pawIcon->x(), pawIcon->y());
    addChild(message);
    message->animateIn();
    playMakeWay(buyButton);
    playMakeWay(pawIcon);
}

} // namespace game
