/*
 * Lets callers drive and query a motion without knowing its class. Timing and callbacks are
 * normally set first; then update() or advanceTime() is called until getIsComplete() reports true,
 * and reset() rewinds the motion for another run. Destroying it ends stepping for good in Motion,
 * which implements the shared behaviour.
 */
#pragma once

#include "animation/interfaces/MotionKey.hpp"
#include "framework/interfaces/IDestroyable.hpp"

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace game {

// Declared ahead because the delegate's methods take an IMotion in turn.
class IMotionDelegate;

using MotionCallback = std::function<void()>;
// The arguments handed to a completion callback.
using MotionParams = std::vector<std::any>;
using MotionCompleteCallback = std::function<void(const MotionParams&)>;

// The contract of every motion: stepping, timing, repetition, callbacks and the
// collision key (target object, type id) that motion lists replace by.
class IMotion : public IDestroyable {
public:
    virtual void setId(int value) = 0;
    virtual int getId() const = 0;
    // The step update() plays; in Motion, advanceTime() uses it too, instead of its argument, when
    // the motion is frame based.
    virtual void setDeltaTime(double seconds) = 0;
    virtual void setFrameBased(bool value) = 0;
    virtual void setOptions(int bits) = 0;
    virtual int getOptions() const = 0;
    virtual void setDelegate(std::shared_ptr<IMotionDelegate> delegate) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void reset() = 0;
    virtual void update() = 0;
    virtual void advanceTime(double seconds) = 0;
    virtual bool getIsComplete() const = 0;
    virtual void setOnComplete(MotionCallback callback) = 0;
    virtual void setOnComplete(MotionCompleteCallback callback, MotionParams params = {}) = 0;
    // Needed for a literal nullptr, which would otherwise convert equally well to both callback
    // types and be ambiguous.
    virtual void setOnComplete(std::nullptr_t) = 0;
    virtual void setOnDestroy(MotionCallback callback) = 0;
    virtual void setOnCompleteParams(MotionParams params) = 0;
    virtual void setOnStart(MotionCallback callback) = 0;
    virtual void setOnUpdate(MotionCallback callback) = 0;
    virtual void setOnRepeat(MotionCallback callback) = 0;
    virtual bool isMotionTypeEqual(int typeId) const = 0;
    virtual void setDuration(double seconds) = 0;
    virtual void setStartDelay(double seconds) = 0;
    virtual void setEndDelay(double seconds) = 0;
    // Counts the cycles after the first: in Motion, 2 gives three cycles, and a negative value
    // repeats until the motion is stopped from outside.
    virtual void setRepeatType(int repeats) = 0;
    virtual double getStartDelay() const = 0;
    virtual double getEndDelay() const = 0;
    virtual double getPassedTime() const = 0;
    virtual double getTotalDuration() const = 0;
    virtual double getTimeToDurationEnd() const = 0;
    virtual int getType() const = 0;
    virtual void setObject(MotionKey key) = 0;
    virtual MotionKey getObject() const = 0;
    virtual double getDuration() const = 0;
    virtual bool getIsDestroyed() const = 0;
    // Motion requires both the type id and the object key to match.
    virtual bool collidesWith(const IMotion& other) const = 0;
};

using MotionPtr = std::shared_ptr<IMotion>;

} // namespace game
