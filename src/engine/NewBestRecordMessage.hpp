#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// "New best" art, its origin at the picture's centre.
class NewBestRecordMessage : public platform::DisplayObjectContainer {
public:
    NewBestRecordMessage();

    std::shared_ptr<platform::Image> message;
};

} // namespace game
