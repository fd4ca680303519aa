#pragma once

#include "platform/display/Image.hpp"

namespace game {

// The still sky behind the main menu's picture; opaque, so drawn without blending.
class BackgroundImage : public platform::Image {
public:
    BackgroundImage();
};

} // namespace game
