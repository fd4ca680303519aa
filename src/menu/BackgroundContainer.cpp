#include "menu/BackgroundContainer.hpp"

#include "ScrollingImage.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"

namespace game {

namespace {

// Deep enough to reach the ground on a 4:3 screen, where the strip is scaled smallest.
constexpr double FILL_DEPTH = 260;

// How far the far layer's bottom sits above the middle layer's, before scaling.
double farLayerRaise(int loadedLevel) {
    switch (loadedLevel) {
    case 1:
        return 220;
    case 3:
    case 4:
        return 140;
    default:
        return -1; // top aligned
    }
}

void stretch(ScrollingImage& layer, double width) {
    if (layer.width() > 0) {
        const double scale = width / layer.width();
        layer.setScale(scale);
    }
}

} // namespace

BackgroundContainer::BackgroundContainer(int loadedLevel)
    : background(std::make_shared<ScrollingImage>(getTexture("background"))),
      midground(std::make_shared<ScrollingImage>(getTexture("midground"))) {
    const double width = getScreenBounds().width * 1.05;
    stretch(*background, width);
    stretch(*midground, width);
    background->init();
    midground->init();
    const double raise = farLayerRaise(loadedLevel);
    if (raise >= 0) {
        const double midBottom = midground->y() + midground->height();
        background->setY(midBottom - background->height() - raise * midground->scaleY());
    } else {
        background->setY(0);
    }
    addChild(background);
    // The strip ends above the ground on most screens; its colour carries on below it.
    if (auto texture = getTexture("midgroundFill")) {
        fill = std::make_shared<platform::Image>(texture);
        fill->setWidth(midground->width());
        fill->setHeight(FILL_DEPTH);
        fill->setY(midground->y() + midground->height() - 1);
        addChild(fill);
    }
    addChild(midground);
}

void BackgroundContainer::advanceTime(double) {
    midground->offsetX += MIDGROUND_STEP;
    background->offsetX += MIDGROUND_STEP / 2;
    midground->invalidate();
    background->invalidate();
}

} // namespace game
