#pragma once

#include "animation/interfaces/IMotionDelegate.hpp"
#include "platform/display/DisplayObject.hpp"

#include <memory>

namespace game {

// Takes its object off the display when the motion completes, after its last cycle,
// disposing of it when asked to.
class MotionRemoveFromDisplayDelegate : public IMotionDelegate {
public:
    explicit MotionRemoveFromDisplayDelegate(
        const std::shared_ptr<platform::DisplayObject>& displayObject, bool dispose = false);

    void onMotionStart(IMotion& motion) override {}
    void onMotionComplete(IMotion& motion) override;
    void onMotionRepeat(IMotion& motion) override {}

private:
    std::weak_ptr<platform::DisplayObject> displayObject_;
    bool dispose_;
};

} // namespace game
