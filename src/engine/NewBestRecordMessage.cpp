/*
 * Shows a single centred picture that takes no touches, so taps are not caught by it.
 */
#include "engine/NewBestRecordMessage.hpp"
#include "engine/CentrePivot.hpp"

#include "global/TextureLookup.hpp"

namespace game {

NewBestRecordMessage::NewBestRecordMessage() {
    setTouchable(false);
    message = std::make_shared<platform::Image>(getTexture("newBestRecord"));
    centrePivot(*message);
    addChild(message);
}

} // namespace game
