/*
 * Builds the HUD and lays it out once, from the screen bounds at construction. The pause button is
 * placed first because the counters are positioned from it, and the scaled parts are scaled before
 * their widths are read. Later updates go through the public parts or the static instance pointer.
 */
#include "engine/Hud.hpp"

#include "Application.hpp"
#include "constants/FontNames.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"

#include <algorithm>

namespace game {

namespace {
// How far a button's hit area reaches past its picture, before the HUD's scale.
constexpr double PAUSE_HIT_PADDING = 15;
} // namespace

// Shrinks below a width of 800 and never enlarges: 600 gives 0.75, 1000 gives 1.
double Hud::layoutScale(const platform::Rectangle& bounds) {
    return std::min(1.0, bounds.width / 800.0);
}

Hud::Hud(std::shared_ptr<TouchButton> pause) : pauseButton(std::move(pause)) {
    instance = this;
    const platform::Rectangle bounds = getScreenBounds();
    const double s = layoutScale(bounds);

    pauseButton->setScale(s);
    // Far enough in that the button's padded hit area stays on the screen.
    const double edge = std::max(10.0, PAUSE_HIT_PADDING * s + 1);
    pauseButton->setX(bounds.x + bounds.width - pauseButton->width() / 2 - edge);
    pauseButton->setY(bounds.y + pauseButton->height() / 2 + edge);

    travelBar = std::make_shared<HudTravelBar>();
    travelBar->setScale(s);
    travelBar->setX(bounds.x + bounds.width / 2 - travelBar->width() / 2 - 15);
    travelBar->setY(bounds.y + 16);

    pawsLabel = std::make_shared<HudPawTokenLabel>();
    pawsLabel->setScale(s);
    // The counters chain leftwards from the pause button: paws from its left edge, then coins 80
    // further left.
    pawsLabel->setPosition(pauseButton->x() - pauseButton->width() / 2 - 50, bounds.y + 23.5);
    coinsLabel = std::make_shared<HudCoinLabel>();
    coinsLabel->setScale(s);
    coinsLabel->setPosition(pawsLabel->x() - 80, pawsLabel->y());

    petsInfo = std::make_shared<HudPetInfo>();
    petsInfo->setPosition(bounds.x + 10, bounds.y + 60);
    fuelBar = std::make_shared<HudFuelBar>();
    fuelBar->setPosition(bounds.x + 10, bounds.y + 35);

    distanceText = std::make_shared<platform::TextField>(218, 24, "0m", FontNames::DARORIZU_EFFECTS,
                                                         22, 0xFDAAE1);
    distanceText->setHAlign(platform::HAlign::Left);
    distanceText->setVAlign(platform::VAlign::Top);
    distanceText->setAutoSize(platform::TextFieldAutoSize::Both);
    distanceText->setTouchable(false);
    distanceText->setPosition(bounds.x + 10, bounds.y + 5);

    addChild(pauseButton);
    addChild(travelBar);
    addChild(coinsLabel);
    addChild(pawsLabel);
    addChild(petsInfo);
    addChild(fuelBar);
    addChild(distanceText);
}

// A newer HUD may have taken over the pointer already, so it is cleared only if it is still this
// one.
Hud::~Hud() {
    if (instance == this)
        instance = nullptr;
}

} // namespace game
