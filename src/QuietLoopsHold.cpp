/*
 * Takes and gives back a quiet in GameAudio through a move-only token: take stores the generation
 * it receives, and reset returns it with the same kind.
 */
#include "QuietLoopsHold.hpp"

#include "GameAudio.hpp"

#include <utility>

namespace game {

QuietLoopsHold QuietLoopsHold::take(Kind kind) {
    QuietLoopsHold hold;
    hold.kind_ = kind;
    hold.generation_ = GameAudio::holdQuiet(kind == Kind::LoopsAndMusic);
    hold.held_ = true;
    return hold;
}

QuietLoopsHold::QuietLoopsHold(QuietLoopsHold&& other) noexcept
    : kind_(other.kind_), generation_(other.generation_), held_(std::exchange(other.held_, false)) {
}

QuietLoopsHold& QuietLoopsHold::operator=(QuietLoopsHold&& other) noexcept {
    if (this != &other) {
        // The hold already kept here is given back before its generation is overwritten.
        reset();
        kind_ = other.kind_;
        generation_ = other.generation_;
        held_ = std::exchange(other.held_, false);
    }
    return *this;
}

QuietLoopsHold::~QuietLoopsHold() {
    reset();
}

void QuietLoopsHold::reset() {
    // The flag drops as it is tested, so a repeated reset releases nothing.
    if (std::exchange(held_, false)) {
        GameAudio::releaseQuiet(kind_ == Kind::LoopsAndMusic, generation_);
    }
}

} // namespace game
