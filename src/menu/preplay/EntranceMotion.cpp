/*
 * Prepares display objects for their entrance and hands over the motions that bring them in.
 * bounceIn() goes through startHidden(), which adds the motion to the engine itself;
 * slideInFromLeft() only returns its motion, so the caller has to start it.
 */
#include "menu/preplay/EntranceMotion.hpp"

#include "animation/motion/GroupMotion.hpp"
#include "callbacks/MotionHideBeforeStartDelegate.hpp"
#include "constants/WorldConstants.hpp"
#include "global/FrameClock.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

void EntranceMotion::startHidden(const MotionPtr& motion,
                                 const std::shared_ptr<platform::DisplayObject>& object,
                                 double delay) {
    // Delay and delegate are set before the motion is added, so the engine doesn't run it without
    // them.
    motion->setStartDelay(delay);
    motion->setDelegate(std::make_shared<MotionHideBeforeStartDelegate>(object));
    addMotion(motion);
}

void EntranceMotion::bounceIn(const std::shared_ptr<platform::DisplayObject>& object,
                              double fromScale, double delay) {
    // The starting pose is applied at once, before the delay has passed.
    object->setScale(fromScale);
    object->setRotation(-10 * WorldConstants::DEGREE_RADIANS);
    startHidden(MotionUtil::getScaleRotateBounceIn(object, 0.5), object, delay);
}

MotionPtr EntranceMotion::slideInFromLeft(const std::shared_ptr<platform::DisplayObject>& object,
                                          double duration, bool fade, const IEase* ease) {
    // The resting place is read before the object is shifted: an object at 200 jumps to 150 and
    // slides back to 200. Calling this again during a slide would take the halfway position as
    // home.
    const double home = object->x();
    object->setX(home - 50);
    if (fade) {
        object->setAlpha(0);
        return MotionUtil::getSlideXFadeIn(object, home, duration, ease);
    }
    return MotionUtil::getSlideX(object, home, duration, ease);
}

} // namespace game
