#include "messages/PlayPauseHold.hpp"

#include "Application.hpp"

namespace game {

bool PlayPauseHold::resumePending() {
    const auto* timers = Application::environment().timers;
    return resumeDueMs_ >= 0 && timers && timers->nowMs() < resumeDueMs_;
}

void PlayPauseHold::hold() {
    if (holders_++ > 0) {
        return;
    }
    const bool pending = resumePending();
    resumeDueMs_ = -1;
    if (Application::inPlay) {
        Application::togglePause();
        stoppedPlay_ = true;
    } else if (pending) {
        // Cancels the pending flip (which turns the flag on at once) and turns it off again.
        Application::togglePause();
        Application::togglePause();
        stoppedPlay_ = true;
    } else {
        stoppedPlay_ = false;
    }
}

void PlayPauseHold::release(bool resume, int delayTime) {
    if (holders_ == 0 || --holders_ > 0) {
        return;
    }
    const bool restart = stoppedPlay_ && resume;
    stoppedPlay_ = false;
    if (!restart) {
        return;
    }
    Application::togglePause(delayTime);
    const auto* timers = Application::environment().timers;
    resumeDueMs_ = delayTime > 0 && timers ? timers->nowMs() + delayTime : -1;
}

void PlayPauseHold::reset() {
    holders_ = 0;
    stoppedPlay_ = false;
    resumeDueMs_ = -1;
}

} // namespace game
