/*
 * Composes a planet image and its starburst around the origin, fitted to a fixed size. Both sit in
 * an inner container, so one scale applies to them together and the icon's own scale stays free
 * for its user.
 */
#include "menu/preplay/PlanetOptionIcon.hpp"

#include "global/TextureLookup.hpp"
#include "menu/widgets/SelectedStarburst.hpp"

#include <algorithm>
#include <string>

namespace game {

PlanetOptionIcon::PlanetOptionIcon(int planet)
    : planetImage(std::make_shared<platform::Image>(getTexture("planet" + std::to_string(planet)))),
      starburst(std::make_shared<SelectedStarburst>()) {
    setTouchable(false);
    auto art = std::make_shared<platform::DisplayObjectContainer>();
    starburst->setAlpha(0.9);
    planetImage->setPivot(planetImage->width() / 2, planetImage->height() / 2);
    // Added first, so it is drawn behind the planet.
    art->addChild(starburst);
    art->addChild(planetImage);
    const double side = std::max(planetImage->width(), planetImage->height());
    // Only oversized art is shrunk: a planet 220 units on its longer side gets scale 0.5, while a
    // smaller one keeps its size.
    if (side > SIZE) {
        art->setScale(SIZE / side);
    }
    addChild(art);
}

} // namespace game
