#pragma once

#include "display/ToggleButton.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ListenerToken.hpp"

#include <memory>
#include <string>

namespace game {

// What the sound toggles share: toggled while all sound is muted, one picture for each
// state. The look follows the mute flag whenever the button is shown, also when the flag
// changes without it (the app going to the background mutes, coming back restores).
class SoundToggleButton : public ToggleButton {
public:
    SoundToggleButton(std::string mutedTexture, std::string soundOnTexture);

    void dispose() override;

    std::shared_ptr<platform::Image> background;

protected:
    void invalidate() override;
    void onTouchReleaseInside() override;

private:
    void showMuteFlag();

    std::string mutedTexture_;
    std::string soundOnTexture_;
    platform::ListenerToken activateListener_;
    platform::ListenerToken deactivateListener_;
    platform::ListenerToken addedListener_;
};

} // namespace game
