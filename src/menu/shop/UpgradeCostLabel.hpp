#pragma once

#include "menu/shop/ShopPriceLabel.hpp"

namespace game {

class UpgradeCostLabel : public ShopPriceLabel {
public:
    UpgradeCostLabel() : ShopPriceLabel({67, 28, 21, "coinIcon", 30, 3}) {}
    void setCostText(const std::string& value) { setText(value); }
};

} // namespace game
