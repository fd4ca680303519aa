#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

// A text sized to itself followed by an icon of a given width, kept centred over a
// fixed width.
class IconLabel : public platform::DisplayObjectContainer {
public:
    IconLabel(const std::string& iconTexture, double iconWidth, double centreWidth,
              double fontSize);

    void setText(const std::string& value);
    const std::string& text() const { return label->text(); }

    std::shared_ptr<platform::TextField> label;
    std::shared_ptr<platform::Image> icon;

private:
    void layout();

    double centreWidth_;
};

} // namespace game
