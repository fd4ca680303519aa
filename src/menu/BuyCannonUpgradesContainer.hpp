#pragma once

#include "display/ImageButton.hpp"
#include "menu/CannonCoinLabel.hpp"
#include "menu/CannonUpgradeBarContainer.hpp"
#include "menu/ShopCannonContainer.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <functional>
#include <memory>

namespace game {

// The shop's box for the cannon: its level, the price of the next one and the drawing
// of the cannon, which leaves and comes back as the new cannon after an upgrade.
class BuyCannonUpgradesContainer : public platform::DisplayObjectContainer {
public:
    static constexpr int MAX_LEVEL = 4;
    static constexpr double FIRST_SCALE = 0.68;
    static constexpr double REPLACEMENT_SCALE = 0.8;

    BuyCannonUpgradesContainer();

    // Shows the drawing and plays its arrival.
    void animateIn();
    void animateOut(std::function<void()> onComplete);
    // A new drawing of the cannon as it stands now, arriving.
    void refreshCannon();
    // Price, button, bar and the maxed-out look from the profile's cannon level.
    void invalidate();

    std::shared_ptr<ImageButton> buyButton;
    std::shared_ptr<CannonCoinLabel> cannonCost;
    std::shared_ptr<CannonUpgradeBarContainer> options;
    std::shared_ptr<platform::Image> maxedOutMessage;
    std::shared_ptr<ShopCannonContainer> cannon;

private:
    static constexpr double CANNON_X = 480;
    static constexpr double CANNON_Y = -10;
    // The larger replacement keeps the bottom of its box where the first drawing's was,
    // on the shop panel.
    static constexpr double REPLACEMENT_Y =
        CANNON_Y + (ShopCannonContainer::MASK_TOP + ShopCannonContainer::MASK_HEIGHT) *
                       (FIRST_SCALE - REPLACEMENT_SCALE);
};

} // namespace game
