#pragma once

#include "platform/display/Geometry.hpp"

namespace platform {
class DisplayObject;
}

namespace game {

class TouchButton;

// A button's tap area (its hit rectangle, padding included) seen from `space`.
platform::Rectangle hitAreaIn(const TouchButton& button, const platform::DisplayObject* space);

// Moves the button the least so that its tap area lies inside `area`, given in the
// coordinates of the button's parent. A tap area larger than `area` is kept at its
// left and top edges.
void keepHitAreaInside(TouchButton& button, const platform::Rectangle& area);

// Cuts the button's tap area down to the part inside `area`, given in the coordinates of
// the button's parent, so that neighbours' tap areas meet without overlapping.
void clipHitArea(TouchButton& button, const platform::Rectangle& area);

} // namespace game
