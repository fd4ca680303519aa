#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

// The best distance on the travel bar: an arrow, "Best" and the distance.
class HudTravelBestLabel : public platform::DisplayObjectContainer {
public:
    HudTravelBestLabel();

    void setValueText(const std::string& text);

    double currentValue = 0;
    std::shared_ptr<platform::Image> arrow;
    std::shared_ptr<platform::TextField> caption;
    std::shared_ptr<platform::TextField> value;
};

} // namespace game
