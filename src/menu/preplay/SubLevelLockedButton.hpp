#pragma once

#include "display/ImageButton.hpp"

namespace game {

// A sub-level not yet unlocked; a tap explains how to unlock it.
class SubLevelLockedButton : public ImageButton {
public:
    SubLevelLockedButton();
};

} // namespace game
