/*
 * Supplies the collision key and type id of a pure timer, leaving the timing itself to Motion.
 */
#include "animation/motion/DelayMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

DelayMotion::DelayMotion() = default;

void DelayMotion::setObject(MotionKey key) {
    motionObject_ = key;
    // Setting any key, even none, ends the use of the motion's own address.
    isOwnKey_ = false;
}

// Keyed by their own addresses, two delays do not collide by default.
MotionKey DelayMotion::getObject() const {
    return isOwnKey_ ? MotionKey(static_cast<const IMotion*>(this)) : motionObject_;
}

int DelayMotion::getType() const {
    return MotionTypes::DELAY;
}

} // namespace game
