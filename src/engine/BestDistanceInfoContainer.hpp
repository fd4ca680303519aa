#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

#include <memory>

namespace game {

// The vertical line at the best distance with the distance written beside it.
class BestDistanceInfoContainer : public platform::DisplayObjectContainer {
public:
    BestDistanceInfoContainer();

    std::shared_ptr<platform::TextField> label;
};

} // namespace game
