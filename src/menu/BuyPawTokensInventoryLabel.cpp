/*
 * Gives the shared inventory label the "pawTokenIcon" name, adding nothing else.
 */
#include "menu/BuyPawTokensInventoryLabel.hpp"

namespace game {

BuyPawTokensInventoryLabel::BuyPawTokensInventoryLabel() : BuyInventoryLabel("pawTokenIcon") {}

} // namespace game
