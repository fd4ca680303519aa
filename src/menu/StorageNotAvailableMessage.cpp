#include "menu/StorageNotAvailableMessage.hpp"

namespace game {

StorageNotAvailableMessage::StorageNotAvailableMessage()
    : BannerMessage("Not enough space to save progress", 15) {}

void StorageNotAvailableMessage::onAnimateOutComplete() {
    removeFromParent(true);
    dispose();
}

} // namespace game
