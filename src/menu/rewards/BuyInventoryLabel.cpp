/*
 * Keeps an icon placed beside a number whose width changes. Each new value goes through
 * setValueText(), which sets the text and then moves the icon, so changing the label directly
 * would leave the icon behind.
 */
#include "menu/rewards/BuyInventoryLabel.hpp"

#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"

namespace game {
namespace {

constexpr double ICON_WIDTH = 40;
constexpr double ICON_GAP = 5;
constexpr double FONT_SIZE = 22;

} // namespace

BuyInventoryLabel::BuyInventoryLabel(const std::string& iconTexture)
    : label(std::make_shared<platform::TextField>(
          10, FONT_SIZE * 1.4, "", FontNames::DARORIZU_EFFECTS, FONT_SIZE, 0xFFFFFF)),
      icon(std::make_shared<platform::Image>(getTexture(iconTexture))) {
    setTouchable(false);
    label->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    label->setHAlign(platform::HAlign::Right);
    // An icon without width keeps its scale, which avoids a division by zero.
    if (icon->width() > 0) {
        icon->setScale(ICON_WIDTH / icon->width());
    }
    addChild(label);
    addChild(icon);
    setValueText("0");
}

void BuyInventoryLabel::setValueText(const std::string& value) {
    label->setText(value);
    // Read after the text is set, as the width follows it: a number 30 wide puts the icon at x 35.
    // An icon taller than the label gets a negative y and stays centred.
    icon->setPosition(label->width() + ICON_GAP, (label->height() - icon->height()) / 2);
}

} // namespace game
