/*
 * Lays out a grid of tiles once, then scrolls it by shifting the one container that holds them.
 */
#include "menu/GroundContainer.hpp"

#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/Image.hpp"

#include <cmath>
#include <string>

namespace game {

GroundContainer::GroundContainer(int loadedLevel)
    : floorContainer(std::make_shared<platform::DisplayObjectContainer>()) {
    const std::string planet = std::to_string(loadedLevel);
    const auto floorTile = getTexture("tile_2_" + planet);
    const auto groundTile = getTexture("tile_1_" + planet);
    // Six spare columns let the strip shift and wrap beyond the screen's width: 800 units wide
    // gives 16 + 6 = 22 columns.
    const int columns = static_cast<int>(std::ceil(getScreenBounds().width / tileWidth)) + 6;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto tile = std::make_shared<platform::Image>(row == 0 ? floorTile : groundTile);
            tile->setPosition(column * tileWidth, row * tileWidth);
            floorContainer->addChild(tile);
        }
    }
    const platform::Rectangle strip = floorContainer->getBounds(floorContainer.get());
    floorContainer->setPivot(strip.x + strip.width / 2, strip.y + strip.height / 2);
    addChild(floorContainer);
}

void GroundContainer::advanceTime(double) {
    double x = floorContainer->x() - STEP;
    // Moving by whole tiles leaves the repeating pattern looking unchanged. From 0, the sixth
    // frame reaches -54, which becomes 46.
    if (x < -tileWidth) {
        x += tileWidth * 2;
    }
    floorContainer->setX(x);
}

} // namespace game
