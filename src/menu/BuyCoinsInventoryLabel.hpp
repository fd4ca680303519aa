#pragma once

#include "menu/BuyInventoryLabel.hpp"

namespace game {

// The rewards screen's coin total.
class BuyCoinsInventoryLabel : public BuyInventoryLabel {
public:
    BuyCoinsInventoryLabel();
};

} // namespace game
