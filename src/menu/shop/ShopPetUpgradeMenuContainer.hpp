#pragma once

#include "menu/shop/PetUpgradeInfoBarContainer.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// The small summary of an owned pet's two upgrade levels on its carousel button.
class ShopPetUpgradeMenuContainer : public platform::DisplayObjectContainer {
public:
    // The two lines' box, from the icons' left to the bars' right.
    static constexpr double WIDTH = 66;
    static constexpr double HEIGHT = 29;

    ShopPetUpgradeMenuContainer();

    std::shared_ptr<PetUpgradeInfoBarContainer> magnet;
    std::shared_ptr<PetUpgradeInfoBarContainer> rocket;
    std::shared_ptr<platform::Image> maxedOutMessage;
};

} // namespace game
