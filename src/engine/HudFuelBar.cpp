/*
 * Draws the fuel gauge and shows a fraction of the tank by cutting its picture from the right.
 */
#include "engine/HudFuelBar.hpp"
#include "engine/CentrePivot.hpp"

#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"

#include <algorithm>

namespace game {

HudFuelBar::HudFuelBar() {
    setTouchable(false);
    gaugeContainer = std::make_shared<platform::DisplayObjectContainer>();
    background = std::make_shared<platform::Image>(getTexture("fuelGuageBackground"));
    background->setPosition(24, 3);
    gaugeContainer->addChild(background);
    gauge = std::make_shared<platform::Image>(getTexture("fuelGauge"));
    gauge->setPosition(26, 5);
    gaugeContainer->addChild(gauge);
    // Taken while the gauge is uncut, because setValue always scales from the full width.
    fullWidth_ = gauge->width();
    addChild(gaugeContainer);

    rocketIcon = std::make_shared<platform::Image>(getTexture("upgradeRocketIcon"));
    centrePivot(*rocketIcon);
    rocketIcon->setScale(0.75);
    rocketIcon->setPosition(8.5, 11.5);
    addChild(rocketIcon);

    caption =
        std::make_shared<platform::TextField>(28, 15, "Fuel", FontNames::DARORIZU, 9, 0x000000);
    caption->setAutoSize(platform::TextFieldAutoSize::Both);
    caption->setPosition(29, 8);
    addChild(caption);
}

// Input outside 0 to 1 is clamped, and a value exactly at LOW counts as low.
void HudFuelBar::setValue(double fraction) {
    value_ = std::clamp(fraction, 0.0, 1.0);
    const bool low = value_ <= LOW;
    // The texture is looked up again only when the value crosses LOW, not on each update.
    if (low != isLow_) {
        isLow_ = low;
        gauge->setTexture(getTexture(low ? "fuelGaugeRed" : "fuelGauge"));
    }
    // The left part of the picture, cut rather than masked: a mask would draw the gauge
    // apart from the rest of the interface.
    gauge->setTexCoords({0, 0, value_, 1});
    // The width shrinks by the same fraction as the texture, so the picture is cut, not squeezed:
    // 0.5 shows the left half at half width.
    gauge->setLocalSize(value_ * fullWidth_, gauge->localHeight());
    gauge->setVisible(value_ > 0);
}

} // namespace game
