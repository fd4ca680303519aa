#pragma once

#include "menu/rewards/BuyInventoryLabel.hpp"

namespace game {

// The rewards screen's paw-token total.
class BuyPawTokensInventoryLabel : public BuyInventoryLabel {
public:
    BuyPawTokensInventoryLabel();
};

} // namespace game
