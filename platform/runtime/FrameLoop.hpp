#pragma once

#include "platform/runtime/TimeSource.hpp"

#include <cstdint>
#include <optional>

namespace platform {

// The app's main loop, free of SDL so tests can drive it on manual time. Each pass pumps
// events, fires due timers, runs a frame when one is due and then waits for the next
// frame, the next timer or a short idle tick, whichever comes first. At frame rate 0
// no frames run, while events and timers still do.
class FrameLoop {
public:
    class Steps {
    public:
        virtual ~Steps() = default;
        virtual void pumpEvents() = 0;
        virtual void fireTimers() = 0;
        virtual std::optional<std::int64_t> msUntilNextTimer() const = 0;
        // The frame handler, rendering and the buffer swap.
        virtual void runFrame(double elapsedSeconds) = 0;
    };

    static constexpr double DEFAULT_FRAME_RATE = 60;
    // Longest elapsed time one frame reports, so a stall does not become a leap.
    static constexpr double MAX_FRAME_SECONDS = 1.0;
    // Longest wait between event pumps.
    static constexpr std::int64_t IDLE_TICK_MICROS = 10000;

    FrameLoop(TimeSource& time, Steps& steps) : time_(time), steps_(steps) {}

    // Negative rates count as 0. Going from 0 to a rate restarts the frame schedule, so
    // the first frame after a pause reports one frame interval, not the pause.
    void setFrameRate(double framesPerSecond);
    double frameRate() const { return frameRate_; }

    void requestStop() { stopRequested_ = true; }
    bool stopRequested() const { return stopRequested_; }

    // One pass of the loop.
    void runOnce();
    // Passes until a stop is requested.
    void run();

    std::int64_t frameCount() const { return frameCount_; }

private:
    std::int64_t intervalMicros() const;
    void waitForNextWork();

    TimeSource& time_;
    Steps& steps_;
    double frameRate_ = DEFAULT_FRAME_RATE;
    bool scheduled_ = false;
    std::int64_t lastFrameMicros_ = 0;
    std::int64_t nextFrameMicros_ = 0;
    std::int64_t frameCount_ = 0;
    bool stopRequested_ = false;
};

} // namespace platform
