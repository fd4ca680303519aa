#pragma once

#include "display/ImageButton.hpp"
#include "menu/shop/CannonCoinLabel.hpp"
#include "menu/shop/CannonUpgradeBarContainer.hpp"
#include "menu/shop/ShopCannonContainer.hpp"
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
    // Holds the drawing and cuts it to the area's box.
    std::shared_ptr<platform::DisplayObjectContainer> cannonBox;

private:
    static constexpr double CANNON_X = 480;
    // The drawing shows inside the area's own box, from just below the pet panel above it
    // to the shop panel's bottom, whatever its own mask allows; at rest it stands on the
    // box's bottom, its doors ending this far below its origin.
    static constexpr double BOX_LEFT = 380;
    static constexpr double BOX_TOP = -2;
    static constexpr double BOX_RIGHT = 748;
    static constexpr double BOX_BOTTOM = 105;
    static constexpr double DRAWING_BOTTOM = 86;
    // The doors stand this far above the box's bottom, clear of the panel's rim.
    static constexpr double DOORS_LIFT = 5;

    static double drawingY(double scale) {
        return BOX_BOTTOM - DOORS_LIFT - DRAWING_BOTTOM * scale;
    }
};

} // namespace game
