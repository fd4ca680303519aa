/*
 * Presets the shared cell bar with both numbers at 0.8 of CannonUpgradeBarContainer's.
 */
#pragma once

#include "menu/shop/UpgradeCellBar.hpp"

namespace game {

class PetUpgradeBarContainer : public UpgradeCellBar {
public:
    PetUpgradeBarContainer() : UpgradeCellBar("upgradeBorder", "upgradeFill", 0.8, 28.8) {}
};

} // namespace game
