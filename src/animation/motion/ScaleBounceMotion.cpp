/*
 * Builds a repeating pulse from two scale steps run in order, one shrinking and one returning; the
 * sequence base class does the stepping.
 */
#include "animation/motion/ScaleBounceMotion.hpp"

#include "animation/data/constants/MotionRepeatTypes.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/Scale2Motion.hpp"

namespace game {

namespace {

MotionPtr scaleStep(const std::shared_ptr<platform::DisplayObject>& object, double scaleX,
                    double scaleY, double duration) {
    auto motion = std::make_shared<Scale2Motion>();
    motion->setDisplayObject(object);
    motion->setParameters(scaleX, scaleY);
    motion->setDuration(duration);
    motion->setEaseEquation(Quadratic::easeInOut);
    // This delay is added to the step's duration: the default 0.4 s cycle gives two steps of 0.2
    // s, each followed by 0.1 s.
    motion->setEndDelay(0.1);
    return motion;
}

} // namespace

ScaleBounceMotion::ScaleBounceMotion(const std::shared_ptr<platform::DisplayObject>& displayObject,
                                     double cycleDuration) {
    setObject(displayObject);
    setRepeatType(MotionRepeatTypes::INFINITE);
    // Both targets are worked out once from the scale at construction, so repeated cycles return
    // to the same size without drifting. A null object counts as scale 1.
    const double scaleX = displayObject ? displayObject->scaleX() : 1;
    const double scaleY = displayObject ? displayObject->scaleY() : 1;
    add(scaleStep(displayObject, scaleX - 0.1, scaleY - 0.1, cycleDuration * 0.5));
    add(scaleStep(displayObject, scaleX, scaleY, cycleDuration * 0.5));
}

} // namespace game
