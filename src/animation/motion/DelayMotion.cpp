#include "animation/motion/DelayMotion.hpp"

#include "animation/data/constants/MotionTypes.hpp"

namespace game {

DelayMotion::DelayMotion() = default;

void DelayMotion::setObject(MotionKey key) {
    motionObject = key;
    isOwnKey = false;
}

MotionKey DelayMotion::getObject() const {
    return isOwnKey ? MotionKey(static_cast<const IMotion*>(this)) : motionObject;
}

int DelayMotion::getType() const {
    return MotionTypes::DELAY;
}

} // namespace game
