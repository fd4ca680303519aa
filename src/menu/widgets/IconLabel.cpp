/*
 * Lays out a line of text and an icon as one centred group. The text field sizes itself, so
 * setText runs layout() again after each change.
 */
#include "menu/widgets/IconLabel.hpp"

#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"

namespace game {

namespace {

constexpr double ICON_GAP = 5;

} // namespace

IconLabel::IconLabel(const std::string& iconTexture, double iconWidth, double width,
                     double fontSize)
    : label(std::make_shared<platform::TextField>(10, fontSize * 1.4, "",
                                                  FontNames::DARORIZU_EFFECTS, fontSize, 0xFFFFFF)),
      icon(std::make_shared<platform::Image>(getTexture(iconTexture))), centreWidth_(width) {
    setTouchable(false);
    label->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    // An icon without width keeps its scale, as the division would otherwise be by zero.
    if (icon->width() > 0) {
        icon->setScale(iconWidth / icon->width());
    }
    addChild(label);
    addChild(icon);
    layout();
}

void IconLabel::setText(const std::string& value) {
    label->setText(value);
    layout();
}

void IconLabel::layout() {
    const double textWidth = label->width();
    const double total = textWidth + ICON_GAP + icon->width();
    // With a centre width of 200, text 80 wide and an icon 30 wide, the total is 115, so the text
    // starts at 42.5 and the icon at 127.5.
    const double left = (centreWidth_ - total) / 2;
    label->setPosition(left, 0);
    icon->setPosition(left + textWidth + ICON_GAP, (label->height() - icon->height()) / 2);
}

} // namespace game
