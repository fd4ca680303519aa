#pragma once

#include "animation/interfaces/IEase.hpp"
#include "animation/motion/NumberMotion.hpp"
#include "platform/display/DisplayObject.hpp"

#include <memory>

namespace game {

// The brightening and fading of whole post-play screens: a colour filter on the object
// whose brightness follows a number motion, taken off the object at the end when asked.
class ScreenBrightness {
public:
    // Puts the filter on at `from` at once, or when the motion starts when asked; unstarted,
    // to be added to a group or engine.
    static std::shared_ptr<NumberMotion>
    fade(const std::shared_ptr<platform::DisplayObject>& object, double from, double to,
         double duration, double startDelay, const IEase& ease, bool removeAtEnd,
         bool attachAtStart = false);
};

} // namespace game
