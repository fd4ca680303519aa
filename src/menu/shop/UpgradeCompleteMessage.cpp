/*
 * Sizes a light box to one line of text and centres the two on each other. The label has to be
 * measured before the box can be made, but the box is added first so that it lies behind the text.
 */
#include "menu/shop/UpgradeCompleteMessage.hpp"

#include "constants/FontNames.hpp"
#include "menu/shop/ShopText.hpp"

#include <algorithm>

namespace game {

namespace {
constexpr double TEXT_WIDTH = 80;
constexpr double TEXT_HEIGHT = 14;
constexpr double BOX_MARGIN = 6;
} // namespace

UpgradeCompleteMessage::UpgradeCompleteMessage()
    : label(makeShopText(TEXT_WIDTH, TEXT_HEIGHT, "FULLY UPGRADED!", FontNames::DARORIZU, 10,
                         0x000000, platform::HAlign::Center)) {
    setTouchable(false);
    // One line, however wide the font sets it: wrapped, it would leave its box.
    label->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    // The constants are minimums: text 90 wide gives a box of 96, while text 70 wide still gets
    // one of 86.
    const double textWidth = std::max(TEXT_WIDTH, label->boxWidth());
    const double textHeight = std::max(TEXT_HEIGHT, label->textHeight());
    box =
        std::make_shared<platform::Quad>(textWidth + BOX_MARGIN, textHeight + BOX_MARGIN, 0xFFFFFF);
    box->setAlpha(0.8);
    label->setPosition((box->width() - label->boxWidth()) / 2,
                       (box->height() - label->boxHeight()) / 2);
    addChild(box);
    addChild(label);
    setPivot(box->width() / 2, box->height() / 2);
}

} // namespace game
