#pragma once

#include "platform/display/DisplayObject.hpp"

#include <memory>

namespace game {

// Shows the object fully brightened and brings it back to normal over the duration
// (quadratic ease-in) on the app-wide motion engine; the filter goes at the end.
void playShopBrightnessIn(const std::shared_ptr<platform::DisplayObject>& object, double duration);

} // namespace game
