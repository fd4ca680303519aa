#pragma once

#include <memory>

namespace game {

// The in-play flag as the pausing messages and the pause panel share it: each holds the play
// stopped while it is up. The flag is a flip, not a count, so the holds are counted here: the first
// to be taken stops the play, the last to go lets it run again. A hold taken while the flip back of
// an earlier one is still pending keeps the play stopped instead of letting that flip start it. A
// hold taken while no play runs (the flag already off) leaves the flag alone, so no flip is left
// pending for a play that starts soon after. A hold that goes without being released (its message
// torn down with its scene) leaves the flag as it is.
class PlayPauseHold {
public:
    PlayPauseHold() = default;
    [[nodiscard]] static PlayPauseHold take();
    PlayPauseHold(const PlayPauseHold&) = delete;
    PlayPauseHold& operator=(const PlayPauseHold&) = delete;
    PlayPauseHold(PlayPauseHold&& other) noexcept;
    PlayPauseHold& operator=(PlayPauseHold&& other) noexcept;
    ~PlayPauseHold();

    // Lets go once. With `resume`, the play runs again `delayTime` ms after the last hold
    // went; without, the flag stays as it is (a declined continue). True when this release
    // set the play to run again.
    bool release(bool resume, int delayTime = 500);
    bool held() const { return held_; }

    static int holders() { return holders_; }
    // Back to no holds (tests, a new launch); holds taken before give back nothing.
    static void reset();

private:
    static bool letGo(bool resume, int delayTime);

    unsigned generation_ = 0;
    bool held_ = false;

    static inline int holders_ = 0;
    static inline bool stoppedPlay_ = false;
    static inline unsigned generationNow_ = 0;
};

} // namespace game
