#pragma once

#include "menu/BuyInventoryLabel.hpp"

namespace game {

// The rewards screen's paw-token total.
class BuyPawTokensInventoryLabel : public BuyInventoryLabel {
public:
    BuyPawTokensInventoryLabel();
};

} // namespace game
