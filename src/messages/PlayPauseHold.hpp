#pragma once

#include <cstdint>

namespace game {

// The in-play flag as the pausing messages and the pause panel share it. The flag is a
// flip, not a count, so they keep a count here: the first holder to come up stops the
// play, the last to leave lets it run again. A holder that comes up while the flip back of
// an earlier one is still pending keeps the play stopped instead of letting that flip
// start it. A message shown while no play runs (the flag already off) leaves the flag
// alone, so no flip is left pending for a play that starts soon after.
class PlayPauseHold {
public:
    static void hold();
    // With `resume`, the play runs again `delayTime` ms after the last holder let go;
    // without, the flag stays as it is (a declined continue, a message torn down). True
    // when this release set the play to run again.
    static bool release(bool resume, int delayTime = 500);
    static int holders() { return holders_; }
    // Back to no holders (tests, a new launch).
    static void reset();

private:
    static inline int holders_ = 0;
    static inline bool stoppedPlay_ = false;
};

} // namespace game
