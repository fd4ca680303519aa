/*
 * Presets the shared price label with the coin icon and forwards its text.
 */
#pragma once

#include "menu/shop/ShopPriceLabel.hpp"

namespace game {

class CannonCoinLabel : public ShopPriceLabel {
public:
    CannonCoinLabel() : ShopPriceLabel({90, 28, 21, "coinIcon", 30, 3}) {}
    void setValueText(const std::string& value) { setText(value); }
};

} // namespace game
