/*
 * Presets the shared cell bar with the option textures, unlike the other upgrade bars.
 */
#pragma once

#include "menu/shop/UpgradeCellBar.hpp"

namespace game {

class PetUpgradeInfoBarContainer : public UpgradeCellBar {
public:
    PetUpgradeInfoBarContainer()
        : UpgradeCellBar("upgradeOptionBackground", "upgradeOptionFill", 0.8, 17) {}
};

} // namespace game
