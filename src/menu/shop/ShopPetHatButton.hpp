#pragma once

#include "display/DefaultButton.hpp"
#include "engine/ShopCharacter.hpp"
#include "menu/shop/ShopPetHatCostLabel.hpp"
#include "menu/widgets/SelectedStarburst.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// One hat of the hats panel: the pet's portrait wearing it, with the starburst when the
// pet wears it, the lock while it cannot be had and the price of the pet's own hats.
class ShopPetHatButton : public DefaultButton {
public:
    ShopPetHatButton(std::shared_ptr<ShopCharacter> portrait, int type);

    void setCanBuy(bool value);
    void setLocked(bool value);
    bool isLocked() const { return lock->parent() != nullptr; }
    bool hasCostLabel() const { return cost->parent() != nullptr; }
    void setOwned(bool value);
    void setSelected(bool value) { selected->setVisible(value); }
    bool isSelected() const { return selected->visible(); }
    void dispose() override;

    int type = 0;
    bool isOwned = false;
    bool canBuy = false;
    std::shared_ptr<SelectedStarburst> selected;
    std::shared_ptr<platform::Image> lock;
    std::shared_ptr<ShopPetHatCostLabel> cost;
    std::shared_ptr<ShopCharacter> portrait;
};

} // namespace game
