/*
 * Fills a one-line label with the reserve count, worked out from the size of the pet roster.
 */
#include "engine/HudPetInfo.hpp"

#include "Application.hpp"
#include "constants/FontNames.hpp"

#include <string>

namespace game {

HudPetInfo::HudPetInfo() {
    setTouchable(false);
    text = std::make_shared<platform::TextField>(75, 23, "0x Pets", FontNames::DARORIZU_EFFECTS, 14,
                                                 0xFFFFFF);
    text->setHAlign(platform::HAlign::Left);
    text->setVAlign(platform::VAlign::Center);
    text->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    text->setPosition(-2, 2);
    addChild(text);
}

void HudPetInfo::invalidate(int petsBroughtIn) {
    const int owned = static_cast<int>(Application::yourPetsArray.size());
    if (owned <= 1) {
        setVisible(false);
        return;
    }
    // With 4 pets and index 1 this shows "2x Pets"; index 3 or beyond gives "Last Pet", so the
    // printed count is at least 1.
    if (petsBroughtIn + 1 >= owned)
        text->setText("Last Pet");
    else
        text->setText(std::to_string(owned - petsBroughtIn - 1) + "x Pets");
}

} // namespace game
