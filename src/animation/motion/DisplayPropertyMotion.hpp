#pragma once

#include "animation/motion/EaseEquationMotion.hpp"
#include "platform/display/DisplayObject.hpp"

#include <memory>

namespace game {

// An eased motion that writes properties of one display object. It holds the object
// weakly: a motion that outlives its object writes nothing.
class DisplayPropertyMotion : public EaseEquationMotion {
public:
    DisplayPropertyMotion() = default;
    // Sets both the object written and the collision key.
    void setDisplayObject(const std::shared_ptr<platform::DisplayObject>& object);
    std::shared_ptr<platform::DisplayObject> getDisplayObject() const { return target_.lock(); }
    // Sets the collision key only.
    void setObject(MotionKey key) override { motionObject_ = key; }
    MotionKey getObject() const override { return motionObject_; }

protected:
    // For a `write` that calls overridable code of the object, which might let go of it:
    // the object is then held for the call.
    enum class WriteHold { None, Hold };
    explicit DisplayPropertyMotion(WriteHold hold) : holdsWhileWriting_(hold == WriteHold::Hold) {}

    void onBeforeStart() final;
    void applyPosition(double progress) final;
    virtual void captureStart(platform::DisplayObject& object) = 0;
    virtual void write(platform::DisplayObject& object, double progress) = 0;

private:
    std::weak_ptr<platform::DisplayObject> target_;
    // The object `target_` names, read while it has not expired: a write through it costs
    // no reference count, where a lock costs two atomic operations per step.
    platform::DisplayObject* object_ = nullptr;
    MotionKey motionObject_;
    bool holdsWhileWriting_ = false;
};

} // namespace game
