/*
 * Keeps a button's picture in step with the application's mute flag. The flag is the authority: a
 * tap changes it through setSoundMuted, and showMuteFlag then copies it to the button, as it also
 * does on activation, deactivation and joining the stage.
 */
#include "menu/widgets/SoundToggleButton.hpp"

#include "Application.hpp"
#include "global/Broadcaster.hpp"
#include "global/SoundSwitch.hpp"
#include "global/TextureLookup.hpp"

namespace game {

// The field background is declared before the two names, so it is built while soundOnTexture still
// holds its text. Moving it below them in the class would pass getTexture a moved-from string.
SoundToggleButton::SoundToggleButton(std::string mutedTexture, std::string soundOnTexture)
    : background(std::make_shared<platform::Image>(getTexture(soundOnTexture))),
      mutedTexture_(std::move(mutedTexture)), soundOnTexture_(std::move(soundOnTexture)) {
    background->setPivot(background->width() / 2, background->height() / 2);
    setToggled(Application::isMuted);
    addChild(background);
    init();
    const auto follow = [this](const ApplicationEvent&) { showMuteFlag(); };
    activateListener_ = broadcaster().subscribe(ApplicationEvent::ACTIVATE, follow);
    deactivateListener_ = broadcaster().subscribe(ApplicationEvent::DEACTIVATE, follow);
    addedListener_ = subscribe(platform::Event::ADDED_TO_STAGE, [this](platform::Event& event) {
        if (event.target() == this) {
            showMuteFlag();
        }
    });
}

void SoundToggleButton::showMuteFlag() {
    if (!isDisposed() && isToggled != Application::isMuted) {
        setToggled(Application::isMuted);
    }
}

void SoundToggleButton::invalidate() {
    if (!background) {
        return;
    }
    background->setTexture(getTexture(isToggled ? mutedTexture_ : soundOnTexture_), true);
    // The two pictures may differ in size, so the centre is worked out again after each swap.
    background->setPivot(background->width() / 2, background->height() / 2);
}

void SoundToggleButton::onTouchReleaseInside() {
    ToggleButton::onTouchReleaseInside();
    setSoundMuted(!Application::isMuted);
    showMuteFlag();
}

// The subscribed callbacks hold a bare this, so they are released before the base class is
// disposed.
void SoundToggleButton::dispose() {
    activateListener_.reset();
    deactivateListener_.reset();
    addedListener_.reset();
    ToggleButton::dispose();
}

} // namespace game
