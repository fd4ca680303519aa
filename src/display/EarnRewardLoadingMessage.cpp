#include "display/EarnRewardLoadingMessage.hpp"

#include "global/FrameClock.hpp"

namespace game {

EarnRewardLoadingMessage::EarnRewardLoadingMessage(
    std::shared_ptr<platform::DisplayObject> indicator)
    : spinner(std::move(indicator)) {
    const platform::Point& center = getScreenCenter();
    spinner->setPosition(center.x, center.y);
    addChild(spinner);
}

void EarnRewardLoadingMessage::dispose() {
    spinner->dispose();
    DisplayObjectContainer::dispose();
}

} // namespace game
