/*
 * Builds the icon and count shared by the HUD's counters, and replaces the count's text on
 * request.
 */
#include "engine/HudCounterLabel.hpp"
#include "engine/CentrePivot.hpp"

#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"

namespace game {

HudCounterLabel::HudCounterLabel(const std::string& iconName) {
    setTouchable(false);
    icon = std::make_shared<platform::Image>(getTexture(iconName));
    centrePivot(*icon);
    icon->setScale(0.8);
    addChild(icon);
    value = std::make_shared<platform::TextField>(79, 30, "0", FontNames::DARORIZU_EFFECTS, 15,
                                                  0xFFFFFF);
    value->setHAlign(platform::HAlign::Left);
    value->setVAlign(platform::VAlign::Center);
    value->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    // The field is 30 high, so -15 centres the count vertically on the icon, whose pivot sits at
    // the origin.
    value->setPosition(18, -15);
    addChild(value);
}

void HudCounterLabel::setValueText(const std::string& text) {
    value->setText(text);
}

} // namespace game
