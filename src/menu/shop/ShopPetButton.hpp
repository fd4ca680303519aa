#pragma once

#include "display/TouchButton.hpp"
#include "engine/ShopCharacter.hpp"
#include "menu/PetSelectedArrow.hpp"
#include "menu/PetSelectedEffect.hpp"
#include "menu/shop/ShopPetCostLabel.hpp"
#include "menu/shop/ShopPetUpgradeMenuContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// One pet of the shop's carousel: for sale, owned or selected. Plain touch button:
// no press feedback, no sounds. Build it with std::make_shared.
class ShopPetButton : public TouchButton {
public:
    static constexpr int STATE_CAN_BUY = 1;
    static constexpr int STATE_OWNED = 2;
    static constexpr int STATE_SELECTED = 3;

    explicit ShopPetButton(std::shared_ptr<ShopCharacter> character);

    // Empties the button and fills it for the new state; the same state does nothing.
    void setState(int value);
    int getState() const { return state_; }
    void showCanBuy() { setState(STATE_CAN_BUY); }
    void showUpgrades() { setState(STATE_OWNED); }
    void showSelected() { setState(STATE_SELECTED); }
    void setHatType(int value);
    // Also disposes the parts the current state does not show.
    void dispose() override;

    int id = 0;
    std::shared_ptr<platform::Image> lock;
    std::shared_ptr<ShopPetCostLabel> cost;
    std::shared_ptr<ShopPetUpgradeMenuContainer> upgrades;
    std::shared_ptr<ShopCharacter> character;
    std::shared_ptr<platform::Image> buyImage;
    std::shared_ptr<platform::Image> upgradeImage;
    std::shared_ptr<PetSelectedArrow> arrow;
    std::shared_ptr<platform::Image> selectedTab;
    std::shared_ptr<PetSelectedEffect> effect;

private:
    int state_ = 0;
};

} // namespace game
