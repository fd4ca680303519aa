/*
 * Picks the paw-token icon; the base class does the rest.
 */
#include "menu/rewards/BuyPawTokensInventoryLabel.hpp"

namespace game {

BuyPawTokensInventoryLabel::BuyPawTokensInventoryLabel() : BuyInventoryLabel("pawTokenIcon") {}

} // namespace game
