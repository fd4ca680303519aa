/*
 * Builds one row from left to right at fixed columns, so rows with different captions or values
 * line up. The function keeps no state; the caller owns the container returned and positions it.
 */
#include "messages/DistanceLine.hpp"

#include "constants/FontNames.hpp"
#include "messages/MessageArt.hpp"
#include "platform/display/TextField.hpp"

namespace game {

namespace {
constexpr double CAPTION_WIDTH = 177;
constexpr double ICON_WIDTH = 32;
constexpr double GAP = 3;
} // namespace

std::shared_ptr<platform::DisplayObjectContainer> makeDistanceLine(const std::string& caption,
                                                                   const std::string& iconName,
                                                                   const std::string& value) {
    auto line = std::make_shared<platform::DisplayObjectContainer>();
    auto captionField = std::make_shared<platform::TextField>(CAPTION_WIDTH, 30, caption,
                                                              FontNames::DARORIZU_EFFECTS, 20);
    line->addChild(captionField);

    auto icon = messageImage(iconName);
    // A picture without width keeps its scale, which avoids dividing by zero.
    if (icon->localWidth() > 0) {
        icon->setScale(ICON_WIDTH / icon->localWidth());
    }
    // The icon starts at x 180 (177 + 3) and is centred on the caption's height; its height is
    // read after scaling for that reason.
    icon->setPosition(CAPTION_WIDTH + GAP, (captionField->boxHeight() - icon->height()) / 2);
    line->addChild(icon);

    auto valueField =
        std::make_shared<platform::TextField>(10, 30, value, FontNames::DARORIZU_EFFECTS, 20);
    valueField->setAutoSize(platform::TextFieldAutoSize::Both);
    valueField->setHAlign(platform::HAlign::Left);
    // The column uses ICON_WIDTH, not the icon's real width, so the value starts at 215 (180 + 32
    // + 3) whatever the picture measures.
    valueField->setPosition(icon->x() + ICON_WIDTH + GAP, 0);
    line->addChild(valueField);
    return line;
}

} // namespace game
