#include "messages/PlayPauseHold.hpp"

#include "Application.hpp"
#include "global/InPlayFlag.hpp"

namespace game {

void PlayPauseHold::hold() {
    if (holders_++ > 0) {
        return;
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
}

bool PlayPauseHold::release(bool resume, int delayTime) {
    if (holders_ == 0 || --holders_ > 0) {
        return false;
    }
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
}

} // namespace game
