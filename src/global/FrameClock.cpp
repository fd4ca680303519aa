/*
 * Forwards free-function calls to the objects in GlobalServices. The clock and motion forwarders
 * check that their service exists, so a call before start-up or after a reset is dropped, not
 * queued for later.
 */
#include "global/FrameClock.hpp"

#include "global/GlobalServices.hpp"

namespace game {

void addAnimatable(const std::shared_ptr<platform::Animatable>& object) {
    if (GlobalServices::frameClock && object) {
        GlobalServices::frameClock->add(object);
    }
}

void removeAnimateable(const platform::Animatable* object) {
    if (GlobalServices::frameClock && object) {
        GlobalServices::frameClock->remove(object);
    }
}

void addMotion(const MotionPtr& motion) {
    if (GlobalServices::motionEngine && motion) {
        GlobalServices::motionEngine->addObject(motion);
    }
}

void removeMotion(const MotionPtr& motion) {
    if (GlobalServices::motionEngine && motion) {
        GlobalServices::motionEngine->removeObject(motion);
    }
}

void removeMotionObject(MotionKey target) {
    if (GlobalServices::motionEngine) {
        GlobalServices::motionEngine->removeMotionObject(target);
    }
}

void addGameMotion(const MotionPtr& motion) {
    // The list is null between plays, so a motion added then is lost and must be added again once
    // a play runs.
    if (GlobalServices::gameMotionList && motion) {
        GlobalServices::gameMotionList->addObject(motion);
    }
}

void removeGameMotionObject(MotionKey target) {
    if (GlobalServices::gameMotionList) {
        GlobalServices::gameMotionList->removeMotionObject(target);
    }
}

const platform::Rectangle& getScreenBounds() {
    // A reference to the live value: later changes to the bounds show through it.
    return GlobalServices::screenBounds;
}

std::shared_ptr<platform::Stage> getNativeStage() {
    // The result keeps the stage alive while held; the global itself does not own it.
    return GlobalServices::nativeStage.lock();
}

const platform::Point& getScreenCenter() {
    // Half of 800 by 500, fixed and not derived from the current screen bounds.
    static const platform::Point center{400, 250};
    return center;
}

} // namespace game
