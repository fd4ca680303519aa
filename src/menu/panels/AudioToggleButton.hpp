#pragma once

#include "display/ToggleButton.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// The pause panel's sound toggle: toggled while all sound is muted. Like the main
// menu's, it reads the mute flag once, when built.
class AudioToggleButton : public ToggleButton {
public:
    AudioToggleButton();

    std::shared_ptr<platform::Image> background;

protected:
    void invalidate() override;
    void onTouchReleaseInside() override;
};

} // namespace game
