#pragma once

#include "display/ImageButton.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ListenerToken.hpp"

#include <memory>

namespace game {

// The shop's entry button. Its exclamation mark wobbles until the player has once opened
// the shop from a results screen; the mark follows that flag as it was at construction.
class ShopButton : public ImageButton, public platform::Animatable {
public:
    static constexpr double SHAKE_STEP = 0.4;
    static constexpr double SHAKE_DEGREES = 5;

    ShopButton();
    void advanceTime(double seconds) override;
    void dispose() override;

    std::shared_ptr<platform::Image> exclamationPoint;
    double shakePosition = 0;

private:
    platform::ListenerToken addedToStageListener_;
    platform::ListenerToken removedFromStageListener_;
};

} // namespace game
