#pragma once

#include <filesystem>
#include <string>

namespace platform {

// One process per folder: an advisory lock (flock) on a lock file in the folder, held for
// the object's life. The system lets it go however the process ends, a kill included, so
// a lock file left behind never blocks the next start. The file itself stays.
class FolderLock {
public:
    enum class State {
        Held,
        // Another live process holds the folder's lock.
        HeldElsewhere,
        // No lock could be taken (no folder, a file system without locks); nothing is known
        // of other processes.
        Unavailable,
    };

    static FolderLock take(const std::filesystem::path& folder, const std::string& fileName);

    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    // Why the lock is unavailable; empty otherwise.
    const std::string& error() const { return error_; }

private:
    void release();

    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string error_;
};

} // namespace platform
