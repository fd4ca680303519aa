/*
 * Drives a motion through its cycle of start delay, played frames, end delay, and then repeat or
 * completion. update() and advanceTime() both lead to step(), which adds up time, calls
 * playNextFrame() for the subclass and reports through callbacks and the delegate. Callbacks may
 * destroy the motion, so the code tests isDestroyed_ after calling out, and destroy() postpones
 * the release of resources while a step is running. Callback slots live in a block allocated on
 * demand, with option bits recording which are active.
 */
#include "animation/motion/Motion.hpp"

#include "animation/data/constants/MotionObjectOptions.hpp"
#include "animation/data/constants/MotionTypes.hpp"

#include <climits>
#include <utility>

namespace game {

int Motion::getType() const {
    return MotionTypes::ALPHA;
}

// Allocates the block on first use; setters that merely clear a slot test callbacks_ first, so
// they do not create one.
Motion::Callbacks& Motion::callbacks() {
    if (!callbacks_) {
        callbacks_ = std::make_unique<Callbacks>();
    }
    return *callbacks_;
}

std::shared_ptr<IMotionDelegate> Motion::delegateToCall() const {
    if (!has(MotionObjectOptions::DELEGATE_CALLBACK) || !callbacks_) {
        return nullptr;
    }
    // Returns a counted copy, so the delegate survives its own call even if it replaces itself on
    // this motion.
    return callbacks_->delegate;
}

void Motion::setDelegate(std::shared_ptr<IMotionDelegate> value) {
    if (value || callbacks_) {
        callbacks().delegate = std::move(value);
    }
    // The bit is set for a null delegate too; delegateToCall() then still returns null.
    options |= MotionObjectOptions::DELEGATE_CALLBACK;
}

void Motion::reset() {
    isCompleted = false;
    passedTime = 0;
    repeatCount = 0;
    currentFrame = 0;
    hasCycleStarted_ = false;
}

void Motion::update() {
    step(deltaTime);
}

void Motion::advanceTime(double seconds) {
    step(isFrameBased ? deltaTime : seconds);
}

void Motion::step(double rawSeconds) {
    // A paused, completed or destroyed motion ignores the step entirely, so no time accumulates to
    // catch up on later.
    if (isDestroyed_ || isPaused || isCompleted) {
        return;
    }
    // Counts steps on the stack, since a callback may step this same motion again.
    ++activeAdvances_;
    // A destructor does the bookkeeping so that every early return below passes through it, as
    // does an exception.
    struct Leave {
        Motion& motion;
        ~Leave() {
            if (--motion.activeAdvances_ == 0 && motion.releasePending_) {
                // Cleared before the release, which may run outside code that comes back to this
                // motion.
                motion.releasePending_ = false;
                motion.releaseCallbacks();
            }
        }
    } leave{*this};

    // The speed scales time itself, delays included: 0.5 seconds at speed 2 counts as 1.
    const double stepSeconds = rawSeconds * deltaSpeed;
    offsetTime = stepSeconds;
    passedTime += stepSeconds;
    ++currentFrame;
    if (hasUpdateStarted()) {
        if (!hasCycleStarted_) {
            // Set before the call, so a nested step from the start callback does not announce the
            // start again.
            hasCycleStarted_ = true;
            callStart();
            if (isDestroyed_) {
                return;
            }
        }
        playNextFrame();
        if (isDestroyed_) {
            return;
        }
        callUpdate();
        if (isDestroyed_) {
            return;
        }
    }
    if (hasUpdateCompleted()) {
        updateComplete();
    }
}

bool Motion::hasUpdateCompleted() const {
    // Delays count toward the cycle: a start delay of 1, duration of 2 and end delay of 0.5
    // complete at 3.5.
    return passedTime >= startDelay + duration + endDelay && !isCompleted;
}

void Motion::updateComplete() {
    if (repeatCount == repeatType) {
        // Set before the callbacks, so that one calling reset() clears it and the motion can play
        // again.
        isCompleted = true;
        callComplete();
        return;
    }
    // Time beyond the end of the cycle is dropped: at 3.7 of 3.5 the next cycle still starts from
    // 0.
    passedTime = 0;
    currentFrame = 0;
    hasCycleStarted_ = false;
    // Stops at the top because signed overflow is undefined; a negative repeatType is never
    // matched, so such a count can run that far.
    if (repeatCount < INT_MAX) {
        ++repeatCount;
    }
    repeatUpdate();
    if (isDestroyed_) {
        return;
    }
    callRepeat();
    if (isDestroyed_) {
        return;
    }
    setupRepeatValues();
}

// The callback comes before the delegate here, while repeat and completion tell the delegate
// first.
void Motion::callStart() {
    invoke(&Callbacks::onStart, MotionObjectOptions::START_CALLBACK);
    if (isDestroyed_) {
        return;
    }
    if (const auto delegate = delegateToCall()) {
        delegate->onMotionStart(*this);
    }
}

void Motion::callUpdate() {
    invoke(&Callbacks::onUpdate, MotionObjectOptions::UPDATE_CALLBACK);
}

void Motion::callRepeat() {
    if (const auto delegate = delegateToCall()) {
        delegate->onMotionRepeat(*this);
        if (isDestroyed_) {
            return;
        }
    }
    invoke(&Callbacks::onRepeat, MotionObjectOptions::REPEAT_CALLBACK);
}

void Motion::callComplete() {
    if (const auto delegate = delegateToCall()) {
        delegate->onMotionComplete(*this);
        if (isDestroyed_) {
            return;
        }
    }
    if (!callbacks_) {
        return;
    }
    // The arguments are moved out for the call too: the callback may replace them.
    MotionParams params = std::move(callbacks_->onCompleteParams);
    // Leaves the slot empty, so the test after the call can tell whether the callback stored new
    // arguments.
    callbacks_->onCompleteParams.clear();
    invoke(&Callbacks::onComplete, MotionObjectOptions::COMPLETE_CALLBACK, params);
    // The arguments go back for a later completion after a reset, unless the callback set others
    // or the motion was destroyed.
    if (callbacks_ && callbacks_->onCompleteParams.empty() && !isDestroyed_) {
        callbacks_->onCompleteParams = std::move(params);
    }
}

void Motion::setOnComplete(MotionCallback callback) {
    if (!callback) {
        setOnComplete(nullptr);
        return;
    }
    // Wrapping the plain callback lets one slot serve both forms; the stored arguments become
    // empty.
    setOnComplete([fn = std::move(callback)](const MotionParams&) { fn(); }, {});
}

void Motion::setOnComplete(MotionCompleteCallback callback, MotionParams params) {
    if (!callback) {
        setOnComplete(nullptr);
        return;
    }
    Callbacks& slots = callbacks();
    slots.onComplete = std::move(callback);
    slots.onCompleteParams = std::move(params);
    options |= MotionObjectOptions::COMPLETE_CALLBACK;
}

void Motion::setOnComplete(std::nullptr_t) {
    if (callbacks_) {
        callbacks_->onComplete = nullptr;
        callbacks_->onCompleteParams.clear();
    }
    options &= ~MotionObjectOptions::COMPLETE_CALLBACK;
}

void Motion::setOnDestroy(MotionCallback callback) {
    // There is no option bit for this slot: destroy() looks at the slot itself.
    if (callback || callbacks_) {
        callbacks().onDestroy = std::move(callback);
    }
}

void Motion::setOnCompleteParams(MotionParams params) {
    if (!params.empty() || callbacks_) {
        callbacks().onCompleteParams = std::move(params);
    }
}

// Changes slot and option bit together, so a bit is not left set for a callback that was cleared
// here.
void Motion::setCallback(MotionCallback Callbacks::*slot, int bit, MotionCallback callback) {
    if (callback) {
        callbacks().*slot = std::move(callback);
        options |= bit;
        return;
    }
    if (callbacks_) {
        callbacks_.get()->*slot = nullptr;
    }
    options &= ~bit;
}

void Motion::setOnStart(MotionCallback callback) {
    setCallback(&Callbacks::onStart, MotionObjectOptions::START_CALLBACK, std::move(callback));
}

void Motion::setOnUpdate(MotionCallback callback) {
    setCallback(&Callbacks::onUpdate, MotionObjectOptions::UPDATE_CALLBACK, std::move(callback));
}

void Motion::setOnRepeat(MotionCallback callback) {
    setCallback(&Callbacks::onRepeat, MotionObjectOptions::REPEAT_CALLBACK, std::move(callback));
}

bool Motion::collidesWith(const IMotion& other) const {
    // The type test first: it is the cheaper one, and lists run this for every entry.
    return isMotionTypeEqual(other.getType()) && getObject() == other.getObject();
}

void Motion::destroy() {
    if (isDestroyed_) {
        return;
    }
    // Set before the callback, so a destroy() called from within it returns at once.
    isDestroyed_ = true;
    if (callbacks_ && callbacks_->onDestroy) {
        // Moved out first: the callback may drop the last outside reference to its captures.
        const MotionCallback callback = std::move(callbacks_->onDestroy);
        // A moved-from std::function has an unspecified value, so the slot is emptied explicitly.
        callbacks_->onDestroy = nullptr;
        callback();
    }
    options = MotionObjectOptions::NONE;
    // Inside a step, the block and what releaseResources() lets go of stay until the outermost
    // step unwinds, since calls on the stack may still use them.
    if (activeAdvances_ > 0) {
        releasePending_ = true;
    } else {
        releaseCallbacks();
    }
}

void Motion::releaseCallbacks() {
    {
        // Moved out first: letting go of a callback may run code that sets another.
        const std::unique_ptr<Callbacks> released = std::move(callbacks_);
    }
    // Comes after the callbacks are gone; EaseEquationMotion drops its curve here.
    releaseResources();
}

} // namespace game
