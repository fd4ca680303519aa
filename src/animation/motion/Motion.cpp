#include "animation/motion/Motion.hpp"

#include "animation/data/constants/MotionObjectOptions.hpp"
#include "animation/data/constants/MotionTypes.hpp"

#include <climits>
#include <utility>

namespace game {

int Motion::getType() const {
    return MotionTypes::ALPHA;
}

void Motion::setDelegate(std::shared_ptr<IMotionDelegate> value) {
    delegate = std::move(value);
    options |= MotionObjectOptions::DELEGATE_CALLBACK;
}

void Motion::reset() {
    isCompleted = false;
    passedTime = 0;
    repeatCount = 0;
    currentFrame = 0;
    hasCycleStarted = false;
}

void Motion::update() {
    step(deltaTime);
}

void Motion::advanceTime(double seconds) {
    step(isFrameBased ? deltaTime : seconds);
}

void Motion::step(double rawSeconds) {
    if (isDestroyed || isPaused || isCompleted) {
        return;
    }
    ++activeAdvances;
    struct Leave {
        Motion& motion;
        ~Leave() {
            if (--motion.activeAdvances == 0 && motion.releasePending) {
                motion.releasePending = false;
                motion.releaseCallbacks();
            }
        }
    } leave{*this};

    const double stepSeconds = rawSeconds * deltaSpeed;
    offsetTime = stepSeconds;
    passedTime += stepSeconds;
    ++currentFrame;
    if (hasUpdateStarted()) {
        if (!hasCycleStarted) {
            hasCycleStarted = true;
            callStart();
            if (isDestroyed) {
                return;
            }
        }
        playNextFrame();
        if (isDestroyed) {
            return;
        }
        callUpdate();
        if (isDestroyed) {
            return;
        }
    }
    if (hasUpdateCompleted()) {
        updateComplete();
    }
}

bool Motion::hasUpdateCompleted() const {
    return passedTime >= startDelay + duration + endDelay && !isCompleted;
}

void Motion::updateComplete() {
    if (repeatCount == repeatType) {
        isCompleted = true;
        callComplete();
        return;
    }
    passedTime = 0;
    currentFrame = 0;
    hasCycleStarted = false;
    if (repeatCount < INT_MAX) {
        ++repeatCount;
    }
    repeatUpdate();
    if (isDestroyed) {
        return;
    }
    callRepeat();
    if (isDestroyed) {
        return;
    }
    setupRepeatValues();
}

void Motion::callStart() {
    invoke(onStartCallback, MotionObjectOptions::START_CALLBACK);
    if (isDestroyed) {
        return;
    }
    if (has(MotionObjectOptions::DELEGATE_CALLBACK) && delegate) {
        const auto keep = delegate;
        keep->onMotionStart(*this);
    }
}

void Motion::callUpdate() {
    invoke(onUpdateCallback, MotionObjectOptions::UPDATE_CALLBACK);
}

void Motion::callRepeat() {
    if (has(MotionObjectOptions::DELEGATE_CALLBACK) && delegate) {
        const auto keep = delegate;
        keep->onMotionRepeat(*this);
        if (isDestroyed) {
            return;
        }
    }
    invoke(onRepeatCallback, MotionObjectOptions::REPEAT_CALLBACK);
}

void Motion::callComplete() {
    if (has(MotionObjectOptions::DELEGATE_CALLBACK) && delegate) {
        const auto keep = delegate;
        keep->onMotionComplete(*this);
        if (isDestroyed) {
            return;
        }
    }
    // The arguments are moved out for the call too: the callback may replace them.
    MotionParams params = std::move(onCompleteCallbackParams);
    onCompleteCallbackParams.clear();
    invoke(onCompleteCallback, MotionObjectOptions::COMPLETE_CALLBACK, params);
    if (onCompleteCallbackParams.empty() && !isDestroyed) {
        onCompleteCallbackParams = std::move(params);
    }
}

void Motion::setOnComplete(MotionCallback callback) {
    if (!callback) {
        setOnComplete(nullptr);
        return;
    }
    setOnComplete([fn = std::move(callback)](const MotionParams&) { fn(); }, {});
}

void Motion::setOnComplete(MotionCompleteCallback callback, MotionParams params) {
    if (!callback) {
        setOnComplete(nullptr);
        return;
    }
    onCompleteCallback = std::move(callback);
    onCompleteCallbackParams = std::move(params);
    options |= MotionObjectOptions::COMPLETE_CALLBACK;
}

void Motion::setOnComplete(std::nullptr_t) {
    onCompleteCallback = nullptr;
    onCompleteCallbackParams.clear();
    options &= ~MotionObjectOptions::COMPLETE_CALLBACK;
}

void Motion::setOnDestroy(MotionCallback callback) {
    onDestroyCallback = std::move(callback);
}

void Motion::setOnCompleteParams(MotionParams params) {
    onCompleteCallbackParams = std::move(params);
}

void Motion::setOnStart(MotionCallback callback) {
    onStartCallback = std::move(callback);
    if (onStartCallback) {
        options |= MotionObjectOptions::START_CALLBACK;
    } else {
        options &= ~MotionObjectOptions::START_CALLBACK;
    }
}

void Motion::setOnUpdate(MotionCallback callback) {
    onUpdateCallback = std::move(callback);
    if (onUpdateCallback) {
        options |= MotionObjectOptions::UPDATE_CALLBACK;
    } else {
        options &= ~MotionObjectOptions::UPDATE_CALLBACK;
    }
}

void Motion::setOnRepeat(MotionCallback callback) {
    onRepeatCallback = std::move(callback);
    if (onRepeatCallback) {
        options |= MotionObjectOptions::REPEAT_CALLBACK;
    } else {
        options &= ~MotionObjectOptions::REPEAT_CALLBACK;
    }
}

bool Motion::collidesWith(const IMotion& other) const {
    // The type test first: it is the cheaper one, and lists run this for every entry.
    return isMotionTypeEqual(other.getType()) && getObject() == other.getObject();
}

void Motion::destroy() {
    if (isDestroyed) {
        return;
    }
    isDestroyed = true;
    if (onDestroyCallback) {
        // Moved out first: the callback may drop the last outside reference to its captures.
        const MotionCallback callback = std::move(onDestroyCallback);
        onDestroyCallback = nullptr;
        callback();
    }
    options = MotionObjectOptions::NONE;
    if (activeAdvances > 0) {
        releasePending = true;
    } else {
        releaseCallbacks();
    }
}

void Motion::releaseCallbacks() {
    onCompleteCallback = nullptr;
    onUpdateCallback = nullptr;
    onRepeatCallback = nullptr;
    onStartCallback = nullptr;
    onCompleteCallbackParams.clear();
    delegate.reset();
    releaseResources();
}

} // namespace game
