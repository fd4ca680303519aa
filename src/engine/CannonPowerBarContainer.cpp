#include "engine/CannonPowerBarContainer.hpp"

#include "global/TextureLookup.hpp"

namespace game {

CannonPowerBarContainer::CannonPowerBarContainer() {
    setTouchable(false);
    group = std::make_shared<platform::DisplayObjectContainer>();
    background = std::make_shared<platform::Image>(getTexture("cannonPowerMeterBackground"));
    background->alignPivot();
    group->addChild(background);
    marker = std::make_shared<platform::Image>(getTexture("cannonPowerMeterBar"));
    marker->alignPivot();
    marker->setY(110);
    group->addChild(marker);
    group->alignPivot();
    group->setScale(0.8);
    addChild(group);
}

} // namespace game
