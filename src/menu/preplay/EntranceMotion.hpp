#pragma once

#include "animation/interfaces/IEase.hpp"
#include "animation/interfaces/IMotion.hpp"
#include "platform/display/DisplayObject.hpp"

#include <memory>

namespace game {

// Steps shared by the pre-play screens' entrances, all on the app-wide motion engine.
class EntranceMotion {
public:
    // Starts the motion after the delay, the object invisible until it begins.
    static void startHidden(const MotionPtr& motion,
                            const std::shared_ptr<platform::DisplayObject>& object, double delay);
    // Bounces the object in from `fromScale` and -10 degrees over 0.5 s after the delay.
    static void bounceIn(const std::shared_ptr<platform::DisplayObject>& object, double fromScale,
                         double delay);
    // From 50 units left of its place (and transparent when asked) back into it.
    static MotionPtr slideInFromLeft(const std::shared_ptr<platform::DisplayObject>& object,
                                     double duration, bool fade, const IEase* ease = nullptr);
};

} // namespace game
