#pragma once

#include "display/ImageButton.hpp"
#include "platform/display/Geometry.hpp"

#include <memory>

namespace game {

// A desktop has no device back key, so the screens whose only way out is that key show
// this small control in the top left corner of the visible area; a tap does what the key
// does. A build for a device with a back key would leave it hidden.
class BackControl : public ImageButton {
public:
    static constexpr bool SHOWN = true;

    static std::shared_ptr<BackControl> create();

    // Puts the control, already a child, with its tap area in the corner of `visible`
    // (in its parent's coordinates); `parentScale` is how much the parent is scaled on
    // screen, so the control keeps its size whatever its screen's scale.
    void placeInCorner(const platform::Rectangle& visible, double parentScale = 1);

private:
    BackControl();
};

} // namespace game
