/*
 * Gives the shared inventory label the "coinIcon" name, adding nothing else.
 */
#include "menu/BuyCoinsInventoryLabel.hpp"

namespace game {

BuyCoinsInventoryLabel::BuyCoinsInventoryLabel() : BuyInventoryLabel("coinIcon") {}

} // namespace game
