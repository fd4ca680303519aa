#pragma once

#include "animation/interfaces/IEase.hpp"
#include "animation/interfaces/IMotion.hpp"
#include "platform/display/DisplayObject.hpp"

#include <memory>

namespace game {

// Turns and moves the presets lack; without an ease the curve is the quadratic ease-out.
MotionPtr rotateTo(const std::shared_ptr<platform::DisplayObject>& object, double radians,
                   double duration, const IEase* ease = nullptr);
MotionPtr moveTo(const std::shared_ptr<platform::DisplayObject>& object, double x, double y,
                 double duration, const IEase* ease = nullptr);

} // namespace game
