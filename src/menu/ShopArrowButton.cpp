/*
 * Centres an arrow picture on the button's origin; with the pivot in the middle, a negative x
 * scale flips it in place.
 */
#include "menu/ShopArrowButton.hpp"

#include "global/TextureLookup.hpp"

namespace game {

ShopArrowButton::ShopArrowButton(bool mirrored)
    : icon(std::make_shared<platform::Image>(getTexture("arrow"))) {
    icon->setPivot(icon->width() / 2, icon->height() / 2);
    if (mirrored) {
        icon->setScaleX(-1);
    }
    addChild(icon);
    hitAreaPadding = {30, 30};
    init();
}

} // namespace game
