/*
 * Delays flips of the in-play flag with a timer and a generation counter, at most one flip
 * pending.
 */
#include "InPlayFlag.hpp"

#include "Application.hpp"

namespace game {

void InPlayFlag::flip(int delayMs) {
    cancelPending();
    auto* timers = Application::environment().timers;
    // Without a timer service a delayed flip happens at once.
    if (delayMs <= 0 || !timers) {
        Application::inPlay = !Application::inPlay;
        return;
    }
    pendingOn_ = timers;
    // The generation is captured by value: armed at 5, a cancel makes it 6 and the late callback
    // returns.
    pendingTimer_ = timers->startTimer(delayMs, [generation = generation_] {
        if (generation != generation_)
            return;
        pendingTimer_ = 0;
        pendingOn_ = nullptr;
        Application::inPlay = !Application::inPlay;
    });
}

void InPlayFlag::set(bool value) {
    cancelPending();
    Application::inPlay = value;
}

void InPlayFlag::cancelPending() {
    // The id only means something to the service that issued it.
    if (pendingTimer_ != 0 && pendingOn_ == Application::environment().timers)
        pendingOn_->cancelTimer(pendingTimer_);
    pendingTimer_ = 0;
    pendingOn_ = nullptr;
    // Also disarms a timer that could not be cancelled (its service was replaced).
    ++generation_;
}

bool InPlayFlag::isResumePending() {
    return isFlipPending() && !Application::inPlay;
}

void InPlayFlag::reset() {
    // Does not call the old service; the new generation alone disarms its timer.
    pendingTimer_ = 0;
    pendingOn_ = nullptr;
    ++generation_;
}

} // namespace game
