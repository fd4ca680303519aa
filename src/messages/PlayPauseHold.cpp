/*
 * Counts the holds on the play in static state shared by all of them. take() stops the play for
 * the first hold, and letGo() restarts it after the last, provided a hold had stopped it.
 */
#include "messages/PlayPauseHold.hpp"

#include "Application.hpp"
#include "global/InPlayFlag.hpp"

#include <utility>

namespace game {

PlayPauseHold PlayPauseHold::take() {
    PlayPauseHold hold;
    hold.generation_ = generationNow_;
    hold.held_ = true;
    if (holders_++ > 0) {
        return hold;
    }
    if (Application::inPlay) {
        Application::togglePause();
        stoppedPlay_ = true;
    } else if (InPlayFlag::isResumePending()) {
        // The play is stopped only until the pending flip: drop it and keep the play stopped.
        InPlayFlag::cancelPending();
        stoppedPlay_ = true;
    } else {
        stoppedPlay_ = false;
    }
    return hold;
}

PlayPauseHold::PlayPauseHold(PlayPauseHold&& other) noexcept
    : generation_(other.generation_), held_(std::exchange(other.held_, false)) {}

PlayPauseHold& PlayPauseHold::operator=(PlayPauseHold&& other) noexcept {
    if (this != &other) {
        // The hold being replaced goes back first, without a restart, so the count stays right.
        release(false);
        generation_ = other.generation_;
        held_ = std::exchange(other.held_, false);
    }
    return *this;
}

PlayPauseHold::~PlayPauseHold() {
    release(false);
}

bool PlayPauseHold::release(bool resume, int delayTime) {
    // held_ is cleared even when the generation is old, so a second release does nothing.
    if (!std::exchange(held_, false) || generation_ != generationNow_) {
        return false;
    }
    return letGo(resume, delayTime);
}

bool PlayPauseHold::letGo(bool resume, int delayTime) {
    if (holders_ == 0 || --holders_ > 0) {
        return false;
    }
    // The last hold decides: if an earlier one went with resume false and the last with true, the
    // play restarts.
    const bool restart = stoppedPlay_ && resume;
    stoppedPlay_ = false;
    if (restart) {
        Application::togglePause(delayTime);
    }
    return restart;
}

void PlayPauseHold::reset() {
    holders_ = 0;
    stoppedPlay_ = false;
    ++generationNow_;
}

} // namespace game
