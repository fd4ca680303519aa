/*
 * Sets black text on a translucent white box, with the pivot at the box's centre so that the owner
 * places the message by its middle.
 */
#include "menu/UpgradeCompleteMessage.hpp"

#include "constants/FontNames.hpp"
#include "menu/ShopText.hpp"

#include <algorithm>

namespace game {

namespace {
constexpr double TEXT_WIDTH = 80;
constexpr double BOX_MARGIN = 6;
} // namespace

UpgradeCompleteMessage::UpgradeCompleteMessage()
    : label(makeShopText(TEXT_WIDTH, 14, "FULLY UPGRADED!", FontNames::DARORIZU, 10, 0x000000,
                         platform::HAlign::Center)) {
    setTouchable(false);
    // Never below 14, so the box is at least 20 high with its margin; text 28 high gives 34.
    const double textHeight = std::max(14.0, label->textHeight());
    box = std::make_shared<platform::Quad>(TEXT_WIDTH + BOX_MARGIN, textHeight + BOX_MARGIN,
                                           0xFFFFFF);
    box->setAlpha(0.8);
    label->setPosition(BOX_MARGIN / 2, BOX_MARGIN / 2);
    addChild(box);
    addChild(label);
    setPivot(box->width() / 2, box->height() / 2);
}

} // namespace game
