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
    delegate_ = std::move(value);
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
    if (isDestroyed_ || isPaused || isCompleted) {
        return;
    }
    ++activeAdvances_;
    struct Leave {
        Motion& motion;
        ~Leave() {
            if (--motion.activeAdvances_ == 0 && motion.releasePending_) {
                motion.releasePending_ = false;
                motion.releaseCallbacks();
            }
        }
    } leave{*this};

    const double stepSeconds = rawSeconds * deltaSpeed;
    offsetTime = stepSeconds;
    passedTime += stepSeconds;
    ++currentFrame;
    if (hasUpdateStarted()) {
        if (!hasCycleStarted_) {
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
    hasCycleStarted_ = false;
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

void Motion::callStart() {
    invoke(onStartCallback_, MotionObjectOptions::START_CALLBACK);
    if (isDestroyed_) {
        return;
    }
    if (has(MotionObjectOptions::DELEGATE_CALLBACK) && delegate_) {
        const auto keep = delegate_;
        keep->onMotionStart(*this);
    }
}

void Motion::callUpdate() {
    invoke(onUpdateCallback_, MotionObjectOptions::UPDATE_CALLBACK);
}

void Motion::callRepeat() {
    if (has(MotionObjectOptions::DELEGATE_CALLBACK) && delegate_) {
        const auto keep = delegate_;
        keep->onMotionRepeat(*this);
        if (isDestroyed_) {
            return;
        }
    }
    invoke(onRepeatCallback_, MotionObjectOptions::REPEAT_CALLBACK);
}

void Motion::callComplete() {
    if (has(MotionObjectOptions::DELEGATE_CALLBACK) && delegate_) {
        const auto keep = delegate_;
        keep->onMotionComplete(*this);
        if (isDestroyed_) {
            return;
        }
    }
    // The arguments are moved out for the call too: the callback may replace them.
    MotionParams params = std::move(onCompleteCallbackParams_);
    onCompleteCallbackParams_.clear();
    invoke(onCompleteCallback_, MotionObjectOptions::COMPLETE_CALLBACK, params);
    if (onCompleteCallbackParams_.empty() && !isDestroyed_) {
        onCompleteCallbackParams_ = std::move(params);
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
    onCompleteCallback_ = std::move(callback);
    onCompleteCallbackParams_ = std::move(params);
    options |= MotionObjectOptions::COMPLETE_CALLBACK;
}

void Motion::setOnComplete(std::nullptr_t) {
    onCompleteCallback_ = nullptr;
    onCompleteCallbackParams_.clear();
    options &= ~MotionObjectOptions::COMPLETE_CALLBACK;
}

void Motion::setOnDestroy(MotionCallback callback) {
    onDestroyCallback_ = std::move(callback);
}

void Motion::setOnCompleteParams(MotionParams params) {
    onCompleteCallbackParams_ = std::move(params);
}

void Motion::setOnStart(MotionCallback callback) {
    onStartCallback_ = std::move(callback);
    if (onStartCallback_) {
        options |= MotionObjectOptions::START_CALLBACK;
    } else {
        options &= ~MotionObjectOptions::START_CALLBACK;
    }
}

void Motion::setOnUpdate(MotionCallback callback) {
    onUpdateCallback_ = std::move(callback);
    if (onUpdateCallback_) {
        options |= MotionObjectOptions::UPDATE_CALLBACK;
    } else {
        options &= ~MotionObjectOptions::UPDATE_CALLBACK;
    }
}

void Motion::setOnRepeat(MotionCallback callback) {
    onRepeatCallback_ = std::move(callback);
    if (onRepeatCallback_) {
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
    if (isDestroyed_) {
        return;
    }
    isDestroyed_ = true;
    if (onDestroyCallback_) {
        // Moved out first: the callback may drop the last outside reference to its captures.
        const MotionCallback callback = std::move(onDestroyCallback_);
        onDestroyCallback_ = nullptr;
        callback();
    }
    options = MotionObjectOptions::NONE;
    if (activeAdvances_ > 0) {
        releasePending_ = true;
    } else {
        releaseCallbacks();
    }
}

void Motion::releaseCallbacks() {
    onCompleteCallback_ = nullptr;
    onUpdateCallback_ = nullptr;
    onRepeatCallback_ = nullptr;
    onStartCallback_ = nullptr;
    onCompleteCallbackParams_.clear();
    delegate_.reset();
    releaseResources();
}

} // namespace game
