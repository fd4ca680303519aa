/*
 * Paces frames against a TimeSource. The schedule lives in lastFrameMicros_ and nextFrameMicros_,
 * which count only once scheduled_ is set; runOnce moves it on and setFrameRate shifts or drops
 * it. A stop requested during a step ends the pass without the steps that follow or the wait.
 */
#include "platform/runtime/FrameLoop.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void FrameLoop::setFrameRate(double framesPerSecond) {
    // NaN and infinity also become 0, which pauses the frames.
    const double rate = std::isfinite(framesPerSecond) ? std::max(framesPerSecond, 0.0) : 0.0;
    if (rate == frameRate_) {
        return;
    }
    if (rate == 0 || frameRate_ == 0) {
        scheduled_ = false;
    } else {
        // The last frame stays the base: after a change to 30, the next one is due 33333
        // microseconds after it.
        nextFrameMicros_ = lastFrameMicros_ + static_cast<std::int64_t>(1e6 / rate);
    }
    frameRate_ = rate;
}

std::int64_t FrameLoop::intervalMicros() const {
    // Needs a rate above 0, which runOnce checks first. The floor of 1 keeps huge rates from
    // giving an interval of 0.
    return std::max<std::int64_t>(static_cast<std::int64_t>(std::llround(1e6 / frameRate_)), 1);
}

void FrameLoop::runOnce() {
    steps_.pumpEvents();
    if (stopRequested_) {
        return;
    }
    steps_.fireTimers();
    if (stopRequested_) {
        return;
    }
    if (frameRate_ > 0) {
        const std::int64_t now = time_.steadyMicros();
        const std::int64_t interval = intervalMicros();
        if (!scheduled_) {
            scheduled_ = true;
            lastFrameMicros_ = now - interval;
            nextFrameMicros_ = now;
        }
        if (now >= nextFrameMicros_) {
            const double elapsed = std::clamp(static_cast<double>(now - lastFrameMicros_) / 1e6,
                                              0.0, MAX_FRAME_SECONDS);
            // With an interval of 16667, a frame due at 100000 but run at 105000 puts the next at
            // 116667, keeping the rhythm; run at 120000, it puts the next at 136667.
            lastFrameMicros_ = now;
            // Behind by more than a frame: start afresh instead of running a burst.
            nextFrameMicros_ =
                now - nextFrameMicros_ > interval ? now + interval : nextFrameMicros_ + interval;
            ++frameCount_;
            steps_.runFrame(elapsed);
        }
    }
    if (!stopRequested_) {
        waitForNextWork();
    }
}

void FrameLoop::run() {
    while (!stopRequested_) {
        runOnce();
    }
}

void FrameLoop::waitForNextWork() {
    // The clock is read again because the steps took time of their own.
    const std::int64_t now = time_.steadyMicros();
    std::int64_t wakeAt = now + IDLE_TICK_MICROS;
    if (frameRate_ > 0 && scheduled_) {
        wakeAt = std::min(wakeAt, nextFrameMicros_);
    }
    if (const auto timerMs = steps_.msUntilNextTimer()) {
        wakeAt = std::min(wakeAt, now + *timerMs * 1000);
    }
    if (wakeAt > now) {
        time_.sleepMicros(wakeAt - now);
    }
}

} // namespace platform
