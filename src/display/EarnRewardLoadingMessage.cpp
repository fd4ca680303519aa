#include "display/EarnRewardLoadingMessage.hpp"

#include "global/FrameClock.hpp"
#include "messages/Spinner.hpp"

namespace game {

EarnRewardLoadingMessage::EarnRewardLoadingMessage() : spinner(std::make_shared<Spinner>()) {
    const platform::Point& center = getScreenCenter();
    spinner->setPosition(center.x, center.y);
    addChild(spinner);
}

void EarnRewardLoadingMessage::dispose() {
    spinner->dispose();
    DisplayObjectContainer::dispose();
}

} // namespace game
