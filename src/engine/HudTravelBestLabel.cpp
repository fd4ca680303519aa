/*
 * Stacks an arrow and two text lines, all centred on x = 0, so that setting the label's x points
 * the arrow at a place on the bar.
 */
#include "engine/HudTravelBestLabel.hpp"
#include "engine/CentrePivot.hpp"

#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"

namespace game {

HudTravelBestLabel::HudTravelBestLabel() {
    setTouchable(false);
    arrow = std::make_shared<platform::Image>(getTexture("hudBestArrow"));
    centrePivot(*arrow, 0.5, 0);
    arrow->setScale(0.6);
    addChild(arrow);
    caption = std::make_shared<platform::TextField>(74.25, 16, "Best", FontNames::DARORIZU_EFFECTS,
                                                    9, 0xFFFFFF);
    caption->setHAlign(platform::HAlign::Center);
    caption->setPosition(-74.25 / 2, 10);
    addChild(caption);
    value = std::make_shared<platform::TextField>(74.25, 16, "1000m", FontNames::DARORIZU_EFFECTS,
                                                  10, 0xFFFFFF);
    value->setHAlign(platform::HAlign::Center);
    value->setPosition(-74.25 / 2, 20);
    addChild(value);
}

// The x is worked out after the text is set, from the field's width at that moment: a width of 60
// gives x = -30, which keeps the middle at 0.
void HudTravelBestLabel::setValueText(const std::string& text) {
    value->setText(text);
    value->setX(-value->width() / 2);
}

} // namespace game
