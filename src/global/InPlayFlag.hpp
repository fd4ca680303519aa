#pragma once

#include "platform/runtime/TimerService.hpp"

#include <cstdint>

namespace game {

// The one owner of the scheduled flips of the in-play flag (`Application::inPlay`). A flip
// waits on a one-shot timer; asking for any flip first drops the one still waiting, and so
// do the moments that decide the flag outright: a play starting, the tally, a scene change.
// A flip left waiting past those would stop a play that has just begun.
class InPlayFlag {
public:
    // Inverts the flag at once (0) or `delayMs` from now.
    static void flip(int delayMs = 0);
    // Sets the flag and drops a waiting flip.
    static void set(bool value);
    // Drops a waiting flip and leaves the flag as it is.
    static void cancelPending();
    static bool isFlipPending() { return pendingTimer_ != 0; }
    // A flip is waiting that will let a stopped play run again.
    static bool isResumePending();
    // A new launch: a flip of an earlier launch, on whatever timers it used, does nothing.
    static void reset();

private:
    static inline platform::TimerId pendingTimer_ = 0;
    static inline platform::TimerService* pendingOn_ = nullptr;
    static inline std::uint64_t generation_ = 0;
};

} // namespace game
