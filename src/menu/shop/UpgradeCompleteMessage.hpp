#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"

#include <memory>

namespace game {

// "FULLY UPGRADED!" on a light box, its position being its centre.
class UpgradeCompleteMessage : public platform::DisplayObjectContainer {
public:
    UpgradeCompleteMessage();

    std::shared_ptr<platform::Quad> box;
    std::shared_ptr<platform::TextField> label;
};

} // namespace game
