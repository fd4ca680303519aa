#include "platform/storage/FolderLock.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace platform {

FolderLock FolderLock::take(const std::filesystem::path& folder, const std::string& fileName) {
    FolderLock lock;
    if (folder.empty()) {
        lock.error_ = "no folder";
        return lock;
    }
    const auto path = folder / fileName;
    // Not inherited by a child process, which would keep the folder taken after the exit.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A read-only folder that already has the file can still be locked.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        lock.error_ = "open " + path.string() + ": " + std::strerror(errno);
        return lock;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        lock.fd_ = fd;
        lock.state_ = State::Held;
        return lock;
    }
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
        lock.state_ = State::HeldElsewhere;
    } else {
        lock.error_ = "lock " + path.string() + ": " + std::strerror(error);
    }
    return lock;
}

FolderLock::~FolderLock() {
    release();
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(std::exchange(other.state_, State::Unavailable)),
      error_(std::move(other.error_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::Unavailable);
        error_ = std::move(other.error_);
    }
    return *this;
}

void FolderLock::release() {
    if (fd_ >= 0) {
        ::close(fd_); // closing the only descriptor lets the lock go
        fd_ = -1;
    }
}

} // namespace platform
