#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"

#include <memory>

namespace game {

// The fuel gauge of the pet in play: filled from its left end, red while low.
class HudFuelBar : public platform::DisplayObjectContainer {
public:
    static constexpr double LOW = 0.2;

    HudFuelBar();

    double value() const { return value_; }
    void setValue(double fraction);
    bool isLow() const { return isLow_; }
    double fillWidth() const { return gauge->localWidth(); }

    std::shared_ptr<platform::DisplayObjectContainer> gaugeContainer;
    std::shared_ptr<platform::Image> background;
    std::shared_ptr<platform::Image> gauge;
    std::shared_ptr<platform::Image> rocketIcon;
    std::shared_ptr<platform::TextField> caption;

private:
    double value_ = 1;
    double fullWidth_ = 0;
    bool isLow_ = false;
};

} // namespace game
