#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

// A number in white followed 5 units to its right by an icon 40 units wide; the number
// widens with its text.
class BuyInventoryLabel : public platform::DisplayObjectContainer {
public:
    explicit BuyInventoryLabel(const std::string& iconTexture);

    void setValueText(const std::string& value);
    const std::string& valueText() const { return label->text(); }

    std::shared_ptr<platform::TextField> label;
    std::shared_ptr<platform::Image> icon;
};

} // namespace game
