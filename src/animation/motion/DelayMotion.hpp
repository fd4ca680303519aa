#pragma once

#include "animation/motion/Motion.hpp"

namespace game {

// Only lets time pass: a timer whose callbacks do the work; its update callback runs
// at every advance from the start delay on.
class DelayMotion : public Motion {
public:
    DelayMotion();

    int getType() const override;
    // The motion itself is its key until another is set.
    void setObject(MotionKey key) override;
    MotionKey getObject() const override;

private:
    MotionKey motionObject_;
    bool isOwnKey_ = true;
};

} // namespace game
