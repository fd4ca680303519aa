/*
 * Pairs an icon with a distance text and switches between four looks. Each look goes through
 * setLook(), which sets the icon and the text's visibility together, so nothing of the previous
 * look stays behind.
 */
#include "engine/HudTravelTargetLabel.hpp"

#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"

namespace game {

HudTravelTargetLabel::HudTravelTargetLabel() {
    setTouchable(false);
    icon = std::make_shared<platform::Image>(getTexture("hudDistanceMarkerIcon"));
    icon->setPivot(12, 12);
    icon->setScale(0.6);
    addChild(icon);
    value = std::make_shared<platform::TextField>(80, 25, "0m", FontNames::DARORIZU_EFFECTS, 12,
                                                  0xFFFFFF);
    value->setHAlign(platform::HAlign::Center);
    // Centres the 80-wide field on x = 3; setValueText() keeps the same centre.
    value->setPosition(3 - 40, 10);
    // The starting icon and hidden text match what setTarget() gives.
    value->setVisible(false);
    addChild(value);
}

void HudTravelTargetLabel::setValueText(const std::string& text) {
    value->setText(text);
    // A width of 60 puts the left edge at -27 and the middle at 3.
    value->setX(3 - value->width() / 2);
}

void HudTravelTargetLabel::setLook(const char* iconName, bool showValue) {
    icon->setTexture(getTexture(iconName), true);
    value->setVisible(showValue);
}

void HudTravelTargetLabel::setTarget() {
    setLook("hudDistanceMarkerIcon", false);
}

void HudTravelTargetLabel::setCurrent() {
    setLook("hudDistanceTargetMarkerIcon", true);
}

void HudTravelTargetLabel::setBonus() {
    setLook("bonusTargetMarkerIcon", true);
}

void HudTravelTargetLabel::setPassed() {
    setLook("hudDistanceMarkerPassedIcon", false);
}

} // namespace game
