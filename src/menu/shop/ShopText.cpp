/*
 * Makes the shop's text fields with their alignment set and touch turned off, so that a field
 * never takes a tap meant for what lies around it.
 */
#include "menu/shop/ShopText.hpp"

namespace game {

std::shared_ptr<platform::TextField> makeShopText(double width, double height,
                                                  const std::string& text,
                                                  const std::string& fontName, double fontSize,
                                                  std::uint32_t color, platform::HAlign align) {
    auto field =
        std::make_shared<platform::TextField>(width, height, text, fontName, fontSize, color);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

} // namespace game
