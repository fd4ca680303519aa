/*
 * Sets a hat's price in paw tokens, 80 units wide: text 57, gap 2, icon 21.
 */
#pragma once

#include "menu/shop/ShopPriceLabel.hpp"

namespace game {

class ShopPetHatCostLabel : public ShopPriceLabel {
public:
    ShopPetHatCostLabel() : ShopPriceLabel({57, 20, 13, "pawTokenIcon", 21, 2}) {}
    void setValueText(const std::string& value) { setText(value); }
};

} // namespace game
