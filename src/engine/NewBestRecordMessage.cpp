#include "engine/NewBestRecordMessage.hpp"

#include "global/TextureLookup.hpp"

namespace game {

NewBestRecordMessage::NewBestRecordMessage() {
    setTouchable(false);
    message = std::make_shared<platform::Image>(getTexture("newBestRecord"));
    message->alignPivot();
    addChild(message);
}

} // namespace game
