#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

// A price right-aligned in a fixed box with its currency icon after it.
class ShopPriceLabel : public platform::DisplayObjectContainer {
public:
    struct Style {
        double textWidth;
        double textHeight;
        double fontSize;
        const char* iconTexture;
        double iconWidth;
        double gap;
    };

    explicit ShopPriceLabel(const Style& style);

    void setText(const std::string& value);
    const std::string& text() const { return label->text(); }

    std::shared_ptr<platform::TextField> label;
    std::shared_ptr<platform::Image> icon;
};

} // namespace game
