#pragma once

#include "menu/widgets/SoundToggleButton.hpp"

namespace game {

// The main menu's sound toggle.
class MuteButton : public SoundToggleButton {
public:
    MuteButton();
};

} // namespace game
