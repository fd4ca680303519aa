/*
 * Lays out a price as a fixed text box followed by its icon, both sized by the given Style.
 */
#include "menu/shop/ShopPriceLabel.hpp"

#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"
#include "menu/shop/ShopText.hpp"

namespace game {

ShopPriceLabel::ShopPriceLabel(const Style& style)
    : label(makeShopText(style.textWidth, style.textHeight, "0", FontNames::DARORIZU_EFFECTS,
                         style.fontSize, 0xFFFFFF, platform::HAlign::Right)),
      icon(std::make_shared<platform::Image>(getTexture(style.iconTexture))) {
    setTouchable(false);
    addChild(label);
    // One ratio scales both axes; an icon without width keeps its scale, as the division needs a
    // width.
    if (icon->width() > 0) {
        const double ratio = style.iconWidth / icon->width();
        icon->setScale(ratio);
    }
    // Follows the scaling, since the icon is centred on the text by its scaled height.
    icon->setPosition(style.textWidth + style.gap, (style.textHeight - icon->height()) / 2);
    addChild(icon);
}

void ShopPriceLabel::setText(const std::string& value) {
    label->setText(value);
}

} // namespace game
