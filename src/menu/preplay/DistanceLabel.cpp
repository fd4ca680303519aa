/*
 * Builds and arranges a row of title, icon and distance, where a subclass supplies only the
 * number. The constructor lays the row out with "0m"; invalidate() then pulls the value through
 * readDistance(), formats it and lays the row out again.
 */
#include "menu/preplay/DistanceLabel.hpp"

#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"
#include "menu/preplay/PlanetRow.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr double ICON_WIDTH = 32;
constexpr double GAP = 6;

std::shared_ptr<platform::TextField> rowText(const std::string& text) {
    auto field = std::make_shared<platform::TextField>(10, 28, text, FontNames::DARORIZU_EFFECTS,
                                                       20, 0xFFFFFF);
    field->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    return field;
}

} // namespace

DistanceLabel::DistanceLabel(const std::string& title, const std::string& iconTexture)
    : titleText(rowText(title)), icon(std::make_shared<platform::Image>(getTexture(iconTexture))),
      valueText(rowText("0m")) {
    setTouchable(false);
    // A texture without width would cause a division by zero. Otherwise the icon is scaled evenly
    // to 32 units: one 64 wide gets scale 0.5.
    if (icon->width() > 0) {
        icon->setScale(ICON_WIDTH / icon->width());
    }
    addChild(titleText);
    addChild(icon);
    addChild(valueText);
    layout();
}

// Must not be called from this class's constructor, where readDistance() is still pure virtual;
// subclasses call it from their own.
void DistanceLabel::invalidate() {
    valueText->setText(PlanetRow::metres(readDistance()));
    layout();
}

// Works from left to right, since each x depends on the width of the part before it. With a title
// 100 wide and a 32-unit icon, the icon stands at 106 and the value at 144.
void DistanceLabel::layout() {
    const double rowHeight = std::max(titleText->height(), icon->height());
    titleText->setPosition(0, (rowHeight - titleText->height()) / 2);
    icon->setPosition(titleText->width() + GAP, (rowHeight - icon->height()) / 2);
    valueText->setPosition(icon->x() + icon->width() + GAP, (rowHeight - valueText->height()) / 2);
}

} // namespace game
