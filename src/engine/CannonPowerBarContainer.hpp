#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// The power meter: its marker's y is the reading, -80 at the top (most power) to 110.
class CannonPowerBarContainer : public platform::DisplayObjectContainer {
public:
    CannonPowerBarContainer();

    std::shared_ptr<platform::DisplayObjectContainer> group;
    std::shared_ptr<platform::Image> background;
    std::shared_ptr<platform::Image> marker;
};

} // namespace game
