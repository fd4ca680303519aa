/*
 * Builds three pairs of border and fill once; after that a change of level only shows or hides
 * fills.
 */
#include "menu/shop/UpgradeCellBar.hpp"

#include "global/TextureLookup.hpp"

namespace game {

UpgradeCellBar::UpgradeCellBar(const char* borderTexture, const char* fillTexture, double scale,
                               double spacing) {
    setTouchable(false);
    for (int i = 0; i < CELL_COUNT; ++i) {
        auto border = std::make_shared<platform::Image>(getTexture(borderTexture));
        auto fill = std::make_shared<platform::Image>(getTexture(fillTexture));
        border->setScale(scale);
        fill->setScale(scale);
        border->setX(spacing * i);
        // The fill sits centred in its border.
        fill->setPosition(spacing * i + (border->width() - fill->width()) / 2,
                          (border->height() - fill->height()) / 2);
        addChild(border);
        addChild(fill);
        fills.push_back(fill);
    }
    setValue(0);
}

void UpgradeCellBar::setValue(int newValue) {
    value_ = newValue;
    for (int i = 0; i < CELL_COUNT; ++i) {
        // Cells count from 1 and indexes from 0: level 2 shows fills 0 and 1 and hides fill 2. A
        // level above 3 fills the whole bar, yet getValue() returns it unclamped.
        fills[i]->setVisible(i + 1 <= value_);
    }
}

bool UpgradeCellBar::isFilled(int cell) const {
    // The range is tested first, so a cell outside 1 to 3 gives false without indexing the vector.
    return cell >= 1 && cell <= CELL_COUNT && fills[cell - 1]->visible();
}

} // namespace game
