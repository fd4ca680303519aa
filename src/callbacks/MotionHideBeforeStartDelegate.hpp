#pragma once

#include "animation/interfaces/IMotionDelegate.hpp"
#include "platform/display/DisplayObject.hpp"

#include <memory>

namespace game {

// Hides its object at once and shows it when the motion starts, so the object appears
// in the frame in which it begins to move.
class MotionHideBeforeStartDelegate : public IMotionDelegate {
public:
    explicit MotionHideBeforeStartDelegate(
        const std::shared_ptr<platform::DisplayObject>& displayObject);

    void onMotionStart(IMotion& motion) override;
    void onMotionComplete(IMotion& motion) override {}
    void onMotionRepeat(IMotion& motion) override {}

private:
    std::weak_ptr<platform::DisplayObject> displayObject_;
};

} // namespace game
