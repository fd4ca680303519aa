#pragma once

#include "platform/display/Image.hpp"

namespace game {

// The resizable background of menu panels: a nine-slice image of "panelBackground" whose
// 40-unit corners keep their size whatever width and height it is given.
class PanelBackgroundImage : public platform::Image {
public:
    static constexpr double CORNER = 40;

    PanelBackgroundImage();
};

} // namespace game
