/*
 * Shows a banner for 2 seconds between its slides, then detaches it undisposed, so that it can be
 * shown again.
 */
#include "menu/widgets/CanNotAffordMessage.hpp"

namespace game {

CanNotAffordMessage::CanNotAffordMessage() : BannerMessage("Not Enough Coins!", 2) {}

void CanNotAffordMessage::setMessageText(const std::string& text) {
    label->setText(text);
    // The new text may differ in width, which would leave the old pivot off centre.
    centreLabel();
}

void CanNotAffordMessage::onAnimateOutComplete() {
    removeFromParent(false);
}

} // namespace game
