#pragma once

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Another process that takes a lock and holds it until it is killed, as a live game or
// writer would; `take` runs in the child and says whether the lock is held.
class LockingChild {
public:
    template <typename Take> explicit LockingChild(Take take) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            const char held = take() ? 'y' : 'n';
            static_cast<void>(::write(ready[1], &held, 1));
            ::pause();
            ::_exit(0);
        }
        char held = 'n';
        holds_ = pid_ > 0 && ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LockingChild() { kill(); }
    LockingChild(const LockingChild&) = delete;
    LockingChild& operator=(const LockingChild&) = delete;

    bool holds() const { return holds_; }
    // Ends the child as a kill would, its locks with it.
    void kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
    bool holds_ = false;
};
