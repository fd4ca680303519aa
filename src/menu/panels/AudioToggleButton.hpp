#pragma once

#include "menu/widgets/SoundToggleButton.hpp"

namespace game {

// The pause panel's sound toggle.
class AudioToggleButton : public SoundToggleButton {
public:
    AudioToggleButton();
};

} // namespace game
