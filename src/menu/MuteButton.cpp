#include "menu/MuteButton.hpp"

#include "Application.hpp"
#include "global/SoundSwitch.hpp"
#include "global/TextureLookup.hpp"

namespace game {

MuteButton::MuteButton()
    : background(std::make_shared<platform::Image>(getTexture("hudMuteOffButton"))) {
    background->setPivot(background->width() / 2, background->height() / 2);
    setToggled(Application::isMuted);
    addChild(background);
    init();
}

void MuteButton::invalidate() {
    if (!background) {
        return;
    }
    background->setTexture(getTexture(isToggled ? "hudMuteOnButton" : "hudMuteOffButton"), true);
    background->setPivot(background->width() / 2, background->height() / 2);
}

void MuteButton::onTouchReleaseInside() {
    ToggleButton::onTouchReleaseInside();
    setSoundMuted(!Application::isMuted);
}

} // namespace game
