/*
 * Builds the power meter from a background and a marker in one scaled group; other code moves the
 * marker.
 */
#include "engine/CannonPowerBarContainer.hpp"
#include "engine/CentrePivot.hpp"

#include "global/TextureLookup.hpp"

namespace game {

CannonPowerBarContainer::CannonPowerBarContainer() {
    setTouchable(false);
    group = std::make_shared<platform::DisplayObjectContainer>();
    background = std::make_shared<platform::Image>(getTexture("cannonPowerMeterBackground"));
    centrePivot(*background);
    group->addChild(background);
    marker = std::make_shared<platform::Image>(getTexture("cannonPowerMeterBar"));
    centrePivot(*marker);
    marker->setY(110);
    group->addChild(marker);
    // Centred last, as the bounds it measures must already hold both pictures.
    centrePivot(*group);
    group->setScale(0.8);
    addChild(group);
}

} // namespace game
