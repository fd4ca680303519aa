/*
 * Keeps a cell's picture and its place in the world layer in step with its tile code. Cells with
 * an undrawn code leave their parent; the others are attached or detached through the layer,
 * according to inBounds.
 */
#include "engine/Tile.hpp"

#include "engine/WorldLayer.hpp"
#include "engine/constants/TileTypes.hpp"

namespace game {

Tile::Tile(std::shared_ptr<const TextureDictionary> tileTextures)
    : platform::Image(tileTextures ? tileTextures->getTexture(0) : nullptr),
      tileTextures_(std::move(tileTextures)) {
    setPivot(2, 2);
}

bool Tile::isDrawn(int code) {
    return code != TileTypes::EMPTY && code != TileTypes::COIN && code != TileTypes::BONUS;
}

void Tile::setType(int value) {
    if (value == type)
        return;
    // Codes start at 1 and pictures at 0, so code 4 shows picture 3.
    type = value;
    // The size stays that of the first picture.
    if (tileTextures_)
        setTexture(tileTextures_->getTexture(value - 1));
    if (isDrawn(value)) {
        canAddToDisplay = true;
        // Yields null instead of throwing when no shared pointer owns the tile; attaching is then
        // skipped.
        auto self = weak_from_this().lock();
        if (auto layer = displayContainer.lock(); layer && self) {
            if (inBounds)
                layer->setChildToParent(self);
            else
                layer->setRemoveChildFromParent(self);
        }
    } else {
        canAddToDisplay = false;
        removeFromParent();
    }
}

} // namespace game
