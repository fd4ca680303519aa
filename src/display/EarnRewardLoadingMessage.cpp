/*
 * Puts the given indicator at the screen centre and disposes it together with the message; it must
 * not be null, since the constructor uses it at once.
 */
#include "display/EarnRewardLoadingMessage.hpp"

#include "global/FrameClock.hpp"

namespace game {

EarnRewardLoadingMessage::EarnRewardLoadingMessage(
    std::shared_ptr<platform::DisplayObject> indicator)
    : spinner_(std::move(indicator)) {
    const platform::Point& center = getScreenCenter();
    spinner_->setPosition(center.x, center.y);
    addChild(spinner_);
}

void EarnRewardLoadingMessage::dispose() {
    spinner_->dispose();
    DisplayObjectContainer::dispose();
}

} // namespace game
