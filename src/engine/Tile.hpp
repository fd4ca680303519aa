#pragma once

#include "data/TextureDictionary.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

class WorldLayer;

// One cell of the play's tile ring. It shows the planet's picture of its code and
// keeps itself off the display while the code is one that is never drawn.
class Tile : public platform::Image {
public:
    // Takes picture 0 of the table and the size of that picture for good.
    explicit Tile(std::shared_ptr<const TextureDictionary> tileTextures);

    // A repeat of the current code does nothing; otherwise the picture follows the code
    // and a drawn code attaches (in bounds) or detaches (not yet seen) the cell.
    void setType(int value);

    static bool isDrawn(int code);

    int xPos = 0;
    int yPos = 0;
    int type = -1;
    bool inBounds = false;
    bool canAddToDisplay = false;
    bool isAddedToDisplay = false;
    std::weak_ptr<WorldLayer> displayContainer;

private:
    std::shared_ptr<const TextureDictionary> tileTextures_;
};

} // namespace game
