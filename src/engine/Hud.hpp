#pragma once

#include "display/TouchButton.hpp"
#include "engine/HudCoinLabel.hpp"
#include "engine/HudFuelBar.hpp"
#include "engine/HudPawTokenLabel.hpp"
#include "engine/HudPetInfo.hpp"
#include "engine/HudTravelBar.hpp"
#include "engine/NextPetButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

#include <memory>

namespace game {

// The read-outs above the world during a play. It shows what the play tells it; only
// the pause and next-pet buttons take touches, so a touch elsewhere reaches the game.
class Hud : public platform::DisplayObjectContainer {
public:
    // The pause button comes from the menus, which own pausing.
    explicit Hud(std::shared_ptr<TouchButton> pause);
    ~Hud() override;

    // Set by the constructor; cleared when that HUD goes.
    static inline Hud* instance = nullptr;

    // The scale of the pause button, counters and travel bar on narrow screens.
    static double layoutScale(const platform::Rectangle& bounds);

    std::shared_ptr<platform::TextField> distanceText;
    std::shared_ptr<HudFuelBar> fuelBar;
    std::shared_ptr<HudPetInfo> petsInfo;
    std::shared_ptr<HudCoinLabel> coinsLabel;
    std::shared_ptr<HudPawTokenLabel> pawsLabel;
    std::shared_ptr<HudTravelBar> travelBar;
    // Pauses through the game scene's pause handler.
    std::shared_ptr<TouchButton> pauseButton;
    std::shared_ptr<NextPetButton> nextPetButton;
    std::shared_ptr<platform::DisplayObject> fuelEmptyMessage;
    // A world marker that has not come into view yet.
    std::shared_ptr<platform::DisplayObject> pendingGoalMarker;
};

} // namespace game
