#include "menu/panels/AudioToggleButton.hpp"

#include "Application.hpp"
#include "global/SoundSwitch.hpp"
#include "global/TextureLookup.hpp"

namespace game {

AudioToggleButton::AudioToggleButton()
    : background(std::make_shared<platform::Image>(getTexture("audioOffButton"))) {
    background->setPivot(background->width() / 2, background->height() / 2);
    setToggled(Application::isMuted);
    addChild(background);
    init();
}

void AudioToggleButton::invalidate() {
    if (!background) {
        return;
    }
    background->setTexture(getTexture(isToggled ? "audioOnButton" : "audioOffButton"), true);
    background->setPivot(background->width() / 2, background->height() / 2);
}

void AudioToggleButton::onTouchReleaseInside() {
    ToggleButton::onTouchReleaseInside();
    setSoundMuted(!Application::isMuted);
}

} // namespace game
