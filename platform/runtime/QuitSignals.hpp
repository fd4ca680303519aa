#pragma once

#include <csignal>

namespace platform {

// Turns the signals that ask a process to end (hang-up, interrupt, terminate, quit) into a
// note the loop reads between frames, so the app leaves the way it does when its window is
// closed, saving first. A second signal of the same kind ends the process at once, for a
// quit that hangs. Writes to a closed pipe fail instead of ending the process. Holders may
// nest; the earlier handlers come back when the last one goes.
class QuitSignals {
public:
    static constexpr int CAUGHT[] = {SIGHUP, SIGINT, SIGTERM, SIGQUIT};

    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal that came since the last call, or 0.
    static int takePending();
};

} // namespace platform
