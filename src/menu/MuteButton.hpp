#pragma once

#include "display/ToggleButton.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// The main menu's sound toggle: toggled while all sound is muted. It reads the mute
// flag once, when built; afterwards its own taps flip it.
class MuteButton : public ToggleButton {
public:
    MuteButton();

    std::shared_ptr<platform::Image> background;

protected:
    void invalidate() override;
    void onTouchReleaseInside() override;
};

} // namespace game
