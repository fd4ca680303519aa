#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

// A goal on the travel bar: plain, current, bonus or passed.
class HudTravelTargetLabel : public platform::DisplayObjectContainer {
public:
    HudTravelTargetLabel();

    void setValueText(const std::string& text);
    void setTarget();
    void setCurrent();
    void setBonus();
    void setPassed();

    double currentValue = 0;
    std::shared_ptr<platform::Image> icon;
    std::shared_ptr<platform::TextField> value;

private:
    void setLook(const char* iconName, bool showValue);
};

} // namespace game
