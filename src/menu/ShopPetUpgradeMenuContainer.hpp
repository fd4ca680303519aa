#pragma once

#include "menu/PetUpgradeInfoBarContainer.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// The small summary of an owned pet's two upgrade levels on its carousel button.
class ShopPetUpgradeMenuContainer : public platform::DisplayObjectContainer {
public:
    ShopPetUpgradeMenuContainer();

    std::shared_ptr<PetUpgradeInfoBarContainer> magnet;
    std::shared_ptr<PetUpgradeInfoBarContainer> rocket;
    std::shared_ptr<platform::Image> maxedOutMessage;
};

} // namespace game
