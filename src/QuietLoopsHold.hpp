#pragma once

namespace game {

// The quiet of the game's loops (and music) that a piece takes while it stands over a
// play. The volumes come back when the last hold goes, however its piece goes: its exit,
// its dispose, a scene change, Home.
class QuietLoopsHold {
public:
    enum class Kind {
        LoopsAndMusic, // the pause panel, the rewarded-video overlay
        LoopsOnly,     // instruction messages: the music plays on
    };

    QuietLoopsHold() = default;
    static QuietLoopsHold take(Kind kind);
    QuietLoopsHold(const QuietLoopsHold&) = delete;
    QuietLoopsHold& operator=(const QuietLoopsHold&) = delete;
    QuietLoopsHold(QuietLoopsHold&& other) noexcept;
    QuietLoopsHold& operator=(QuietLoopsHold&& other) noexcept;
    ~QuietLoopsHold();

    void reset();
    bool held() const { return held_; }

private:
    Kind kind_ = Kind::LoopsOnly;
    unsigned generation_ = 0;
    bool held_ = false;
};

} // namespace game
