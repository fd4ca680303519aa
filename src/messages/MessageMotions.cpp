/*
 * Wraps the set-up of a rotation or position motion in one call. The builders only configure:
 * nothing moves until the caller adds the returned motion to a group, a sequence or a clock.
 */
#include "messages/MessageMotions.hpp"

#include "animation/motion/PositionMotion.hpp"
#include "animation/motion/RotationMotion.hpp"

namespace game {

MotionPtr rotateTo(const std::shared_ptr<platform::DisplayObject>& object, double radians,
                   double duration, const IEase* ease) {
    auto motion = std::make_shared<RotationMotion>();
    motion->setDisplayObject(object);
    motion->setParameters(radians);
    motion->setDuration(duration);
    // A null ease leaves the motion's default curve in place; otherwise the pointer is read only
    // during this call.
    if (ease) {
        motion->setEaseEquation(*ease);
    }
    return motion;
}

MotionPtr moveTo(const std::shared_ptr<platform::DisplayObject>& object, double x, double y,
                 double duration, const IEase* ease) {
    auto motion = std::make_shared<PositionMotion>();
    motion->setDisplayObject(object);
    motion->setParameters(x, y);
    motion->setDuration(duration);
    if (ease) {
        motion->setEaseEquation(*ease);
    }
    return motion;
}

} // namespace game
