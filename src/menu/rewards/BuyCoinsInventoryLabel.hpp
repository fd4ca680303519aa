#pragma once

#include "menu/rewards/BuyInventoryLabel.hpp"

namespace game {

// The rewards screen's coin total.
class BuyCoinsInventoryLabel : public BuyInventoryLabel {
public:
    BuyCoinsInventoryLabel();
};

} // namespace game
