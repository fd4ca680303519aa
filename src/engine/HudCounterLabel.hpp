#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

// An icon centred on the label's origin with a count to its right.
class HudCounterLabel : public platform::DisplayObjectContainer {
public:
    explicit HudCounterLabel(const std::string& iconName);

    void setValueText(const std::string& text);
    const std::string& valueText() const { return value->text(); }

    std::shared_ptr<platform::Image> icon;
    std::shared_ptr<platform::TextField> value;
};

} // namespace game
