#pragma once

#include "platform/display/Image.hpp"

namespace game {

// The background of the smaller boxes inside panels.
class SubPanelImage : public platform::Image {
public:
    SubPanelImage();
};

} // namespace game
