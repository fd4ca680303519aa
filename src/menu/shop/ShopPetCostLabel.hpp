/*
 * Sets a pet's price in coins, 95 units wide: text 64, gap 5, icon 26.
 */
#pragma once

#include "menu/shop/ShopPriceLabel.hpp"

namespace game {

class ShopPetCostLabel : public ShopPriceLabel {
public:
    ShopPetCostLabel() : ShopPriceLabel({64, 24, 15, "coinIcon", 26, 5}) {}
    void setValueText(const std::string& value) { setText(value); }
};

} // namespace game
