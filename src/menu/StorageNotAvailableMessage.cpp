/*
 * Shows a timed banner that leaves its parent and disposes itself when its exit ends.
 */
#include "menu/StorageNotAvailableMessage.hpp"

namespace game {

StorageNotAvailableMessage::StorageNotAvailableMessage(const std::string& text)
    : BannerMessage(text, 15) {}

void StorageNotAvailableMessage::onAnimateOutComplete() {
    removeFromParent(true);
    dispose();
}

} // namespace game
