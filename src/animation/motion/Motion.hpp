#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "animation/interfaces/IMotionDelegate.hpp"

#include <cstdint>
#include <utility>

namespace game {

// The timing, repetition and callbacks that every motion shares. A cycle is the start
// delay, then the duration, then the end delay; subclasses apply values or drive
// children in playNextFrame.
class Motion : public virtual IMotion {
public:
    Motion() = default;
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

    void destroy() override;

    void setId(int value) override { id = value; }
    int getId() const override { return id; }
    void setDeltaTime(double seconds) override { deltaTime = seconds; }
    void setFrameBased(bool value) override { isFrameBased = value; }
    void setOptions(int bits) override { options = bits; }
    int getOptions() const override { return options; }
    void setDelegate(std::shared_ptr<IMotionDelegate> value) override;
    void pause() override { isPaused = true; }
    void resume() override { isPaused = false; }
    void reset() override;
    void update() override;
    // Final, as are the two state reads below: lists call them on every motion at every
    // walk, through the base class, without a virtual call.
    void advanceTime(double seconds) final;
    bool getIsComplete() const final { return isCompleted; }
    void setOnComplete(MotionCallback callback) override;
    void setOnComplete(MotionCompleteCallback callback, MotionParams params = {}) override;
    void setOnComplete(std::nullptr_t) override;
    void setOnDestroy(MotionCallback callback) override;
    void setOnCompleteParams(MotionParams params) override;
    void setOnStart(MotionCallback callback) override;
    void setOnUpdate(MotionCallback callback) override;
    void setOnRepeat(MotionCallback callback) override;
    bool isMotionTypeEqual(int typeId) const override { return typeId == getType(); }
    void setDuration(double seconds) override { duration = seconds; }
    void setStartDelay(double seconds) override { startDelay = seconds; }
    void setEndDelay(double seconds) override { endDelay = seconds; }
    void setRepeatType(int repeats) override { repeatType = repeats; }
    double getStartDelay() const override { return startDelay; }
    double getEndDelay() const override { return endDelay; }
    double getPassedTime() const override { return passedTime; }
    double getTotalDuration() const override { return startDelay + duration + endDelay; }
    double getTimeToDurationEnd() const override { return startDelay + duration; }
    int getType() const override;
    void setObject(MotionKey key) override {}
    MotionKey getObject() const override { return {}; }
    double getDuration() const override { return duration; }
    bool getIsDestroyed() const final { return isDestroyed_; }
    bool collidesWith(const IMotion& other) const override;

    void setDeltaSpeed(double value) { deltaSpeed = value; }
    // Not completed and advanced at least once in the current cycle.
    bool getIsPlaying() const { return !isCompleted && currentFrame > 0; }
    bool getHasPlayStarted() const { return passedTime >= startDelay; }
    int getCurrentFrame() const { return currentFrame; }
    int getRepeatCount() const { return repeatCount; }
    int getRepeatType() const { return repeatType; }
    double getOffsetTime() const { return offsetTime; }

    double deltaSpeed = 1;

protected:
    bool hasUpdateStarted() const { return passedTime >= startDelay; }
    virtual bool hasUpdateCompleted() const;
    void updateComplete();
    virtual void repeatUpdate() {}
    virtual void playNextFrame() {}
    virtual void setupRepeatValues() {}
    // What destroy lets go of beyond the callbacks; runs once no callback is running.
    virtual void releaseResources() {}

    int id = 0;
    int options = 0;
    double passedTime = 0;
    double duration = 0;
    double startDelay = 0;
    double endDelay = 0;
    double offsetTime = 0;
    double deltaTime = 1.0 / 60.0;
    int currentFrame = 0;
    int repeatType = 0;
    int repeatCount = 0;
    bool isFrameBased = false;
    bool isPaused = false;
    bool isCompleted = false;

private:
    // The callbacks, their arguments and the delegate. Most motions set none or one, so
    // they live apart, made at the first set: every motion is smaller, and a walk over
    // many streams fewer bytes. A step reaches them only when an option bit asks.
    struct Callbacks {
        MotionCompleteCallback onComplete;
        MotionCallback onUpdate;
        MotionCallback onRepeat;
        MotionCallback onStart;
        MotionParams onCompleteParams;
        std::shared_ptr<IMotionDelegate> delegate;
        MotionCallback onDestroy;
    };

    // Read at every step, so kept beside the timing above.
    bool isDestroyed_ = false;
    // Whether this cycle's start calls have run: they run once per cycle, even when
    // a step lands exactly on the start delay or a step of 0 s follows it.
    bool hasCycleStarted_ = false;
    bool releasePending_ = false;
    // Depth of advances in progress; a destroy from inside a callback defers the release
    // of the callbacks until the outermost advance returns.
    int activeAdvances_ = 0;

    void step(double rawSeconds);
    void callStart();
    void callUpdate();
    void callRepeat();
    void callComplete();
    void releaseCallbacks();
    void setCallback(MotionCallback Callbacks::*slot, int bit, MotionCallback callback);
    bool has(int bit) const { return (options & bit) != 0; }

    Callbacks& callbacks();
    // Held by the caller for the call: the delegate may let go of itself.
    std::shared_ptr<IMotionDelegate> delegateToCall() const;

    // Runs a callback moved out of its slot, so that the callback may replace or clear
    // itself, or destroy the motion, while it runs; it goes back unless it was replaced.
    template <class Callback, class... Args>
    void invoke(Callback Callbacks::*slot, int bit, const Args&... args) {
        if (!has(bit) || !callbacks_ || !(callbacks_.get()->*slot)) {
            return;
        }
        Callback running = std::move(callbacks_.get()->*slot);
        callbacks_.get()->*slot = nullptr;
        running(args...);
        if (callbacks_ && !(callbacks_.get()->*slot) && has(bit) && !isDestroyed_) {
            callbacks_.get()->*slot = std::move(running);
        }
    }

    std::unique_ptr<Callbacks> callbacks_;

    friend class MotionIndex;
    // Where the motion is filed by the one list index that files it in the motion itself,
    // so that the list finds it without a search; other lists keep a table of their own.
    struct IndexEntry {
        std::uint32_t index = 0; // 0: none
        std::uint32_t id = 0;
    };
    IndexEntry indexEntry_;
};

} // namespace game
