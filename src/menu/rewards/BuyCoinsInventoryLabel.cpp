/*
 * Picks the coin icon; the base class does the rest.
 */
#include "menu/rewards/BuyCoinsInventoryLabel.hpp"

namespace game {

BuyCoinsInventoryLabel::BuyCoinsInventoryLabel() : BuyInventoryLabel("coinIcon") {}

} // namespace game
