/*
 * Builds a page arrow around a picture pivoted on its middle and trims the button's tap area
 * against an edge given in the parent's units.
 */
#include "menu/shop/ShopArrowButton.hpp"

#include "global/TextureLookup.hpp"

#include <algorithm>

namespace game {

ShopArrowButton::ShopArrowButton(bool isMirrored)
    : icon(std::make_shared<platform::Image>(getTexture("arrow"))), mirrored_(isMirrored) {
    icon->setPivot(icon->width() / 2, icon->height() / 2);
    if (mirrored_) {
        icon->setScaleX(-1);
    }
    addChild(icon);
    hitAreaPadding = {30, 30};
    init();
}

void ShopArrowButton::stopHitAreaAt(double edge) {
    if (scaleX() == 0) {
        return;
    }
    // Undoes position, scale and pivot in turn: with x 100, scale 2 and pivot 0, an edge at 140
    // becomes 20 in the button's units.
    const double local = (edge - x()) / scaleX() + pivotX();
    platform::Rectangle area = getHitArea();
    if (mirrored_) {
        area.width = std::max(0.0, std::min(area.right(), local) - area.x);
    } else {
        const double right = area.right();
        area.x = std::min(std::max(area.x, local), right);
        area.width = right - area.x;
    }
    setHitArea(area);
}

} // namespace game
