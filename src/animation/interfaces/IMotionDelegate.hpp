#pragma once

namespace game {

class IMotion;

// Told by a motion when a cycle starts, when it repeats and when the motion completes.
class IMotionDelegate {
public:
    virtual ~IMotionDelegate() = default;
    virtual void onMotionStart(IMotion& motion) = 0;
    virtual void onMotionComplete(IMotion& motion) = 0;
    virtual void onMotionRepeat(IMotion& motion) = 0;
};

} // namespace game
