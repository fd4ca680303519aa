#pragma once

#include "SubPanelImage.hpp"
#include "display/ImageButton.hpp"
#include "menu/shop/PetUpgradeBarContainer.hpp"
#include "menu/shop/ShopHatsButton.hpp"
#include "menu/shop/UpgradeCompleteMessage.hpp"
#include "menu/shop/UpgradeCostLabel.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>

namespace game {

// The box under the carousel that upgrades the selected pet's rocket pack and coin
// magnet; its position is its centre. The shop fills it on every refresh.
class PetsUpgradeContainer : public platform::DisplayObjectContainer {
public:
    static constexpr double PANEL_WIDTH = 620;
    static constexpr double PANEL_HEIGHT = 120;

    PetsUpgradeContainer();

    void animateIn();

    std::shared_ptr<SubPanelImage> background;
    std::shared_ptr<UpgradeCostLabel> rocketCost;
    std::shared_ptr<UpgradeCostLabel> magnetCost;
    std::shared_ptr<ImageButton> buyRocketButton;
    std::shared_ptr<ImageButton> buyMagnetButton;
    std::shared_ptr<UpgradeCompleteMessage> upgradeCompleteMagnet;
    std::shared_ptr<UpgradeCompleteMessage> upgradeCompleteRocket;
    std::shared_ptr<PetUpgradeBarContainer> rocket;
    std::shared_ptr<PetUpgradeBarContainer> magnet;
    std::shared_ptr<ShopHatsButton> hatsButton;
};

} // namespace game
