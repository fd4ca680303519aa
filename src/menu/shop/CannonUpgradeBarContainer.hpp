/*
 * Presets the shared cell bar with the upgrade textures at scale 1.
 */
#pragma once

#include "menu/shop/UpgradeCellBar.hpp"

namespace game {

class CannonUpgradeBarContainer : public UpgradeCellBar {
public:
    CannonUpgradeBarContainer() : UpgradeCellBar("upgradeBorder", "upgradeFill", 1, 36) {}
};

} // namespace game
