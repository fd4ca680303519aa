#include "platform/storage/AtomicFileWriter.hpp"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A clean-up running beside the writes can take a temporary only in the moment between its
// creation and its lock, so a second name nearly always holds.
constexpr int TEMPORARY_ATTEMPTS = 8;

std::string describe(const char* step, int error) {
    return std::string(step) + ": " + std::strerror(error);
}

std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    static std::atomic<std::uint64_t> counter{0};
    std::string name = target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter.fetch_add(1));
    return target.parent_path() / name;
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes, int& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is durable only once the directory entry is on disk too. Some file
// systems refuse fsync on a directory; the rename has happened by then, so that is not
// reported as a failed write.
void syncDirectory(const std::filesystem::path& directory) {
    const std::string path = directory.empty() ? "." : directory.string();
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Holds an advisory lock on a temporary while it is written and renamed, through a
// descriptor of its own, so the writing one can be closed (and its error seen) first.
class TemporaryHold {
public:
    explicit TemporaryHold(int fd) : fd_(::dup(fd)) {
        if (fd_ >= 0)
            ::flock(fd_, LOCK_EX);
    }
    ~TemporaryHold() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A clean-up that locked the temporary in the moment before this hold did has removed
    // its name: the writing would land in a file nobody can reach.
    bool isStillNamed() const {
        struct stat status {};
        return fd_ < 0 || ::fstat(fd_, &status) != 0 || status.st_nlink > 0;
    }
    TemporaryHold(const TemporaryHold&) = delete;
    TemporaryHold& operator=(const TemporaryHold&) = delete;

private:
    int fd_;
};

// The process that made a temporary, from its name "<target>.tmp-<pid>-<n>".
pid_t writerOf(const std::string& name, const std::string& prefix) {
    pid_t pid = 0;
    for (std::size_t i = prefix.size(); i < name.size() && name[i] != '-'; ++i) {
        if (name[i] < '0' || name[i] > '9' || pid > 100'000'000)
            return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

// A live writer holds its temporary locked. Where the file system keeps no locks, a
// temporary whose process still runs (another one than this) is taken as held.
bool isHeldByLiveWriter(const std::filesystem::path& temporary, pid_t writer, int& lockedFd) {
    lockedFd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lockedFd < 0)
        return false;
    if (::flock(lockedFd, LOCK_EX | LOCK_NB) == 0)
        return false;
    const int error = errno;
    ::close(lockedFd);
    lockedFd = -1;
    if (error == EWOULDBLOCK)
        return true;
    return writer > 0 && writer != ::getpid() && (::kill(writer, 0) == 0 || errno == EPERM);
}

FileWriteOutcome closeAndReplace(int fd, const std::filesystem::path& temporary,
                                 const std::filesystem::path& target) {
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return {false, describe("close", error)};
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return {false, describe("rename", error)};
    }
    syncDirectory(target.parent_path());
    return {true, {}};
}

std::optional<FileWriteOutcome> writeUnnamed(int fd, const std::filesystem::path& target,
                                             std::span<const std::uint8_t> bytes) {
    const TemporaryHold hold(fd);
    int error = 0;
    if (!writeAll(fd, bytes, error)) {
        ::close(fd);
        return FileWriteOutcome{false, describe("write", error)};
    }
    if (::fsync(fd) != 0) {
        error = errno;
        ::close(fd);
        return FileWriteOutcome{false, describe("fsync", error)};
    }
    const std::filesystem::path temporary = temporaryBeside(target);
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        // Without a way to name it (no /proc), the named way writes it again.
        ::close(fd);
        return std::nullopt;
    }
    return closeAndReplace(fd, temporary, target);
}

FileWriteOutcome writeNamed(const std::filesystem::path& target,
                            std::span<const std::uint8_t> bytes) {
    std::filesystem::path temporary;
    int fd = -1;
    std::optional<TemporaryHold> hold;
    for (int attempt = 0; attempt < TEMPORARY_ATTEMPTS && fd < 0; ++attempt) {
        temporary = temporaryBeside(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return {false, describe("open", errno)};
        hold.emplace(fd);
        if (!hold->isStillNamed()) {
            hold.reset();
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0)
        return {false, "open: every temporary was removed by a clean-up before it was locked"};
    int error = 0;
    if (!writeAll(fd, bytes, error)) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return {false, describe("write", error)};
    }
    if (::fsync(fd) != 0) {
        error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return {false, describe("fsync", error)};
    }
    return closeAndReplace(fd, temporary, target);
}

} // namespace

FileWriteOutcome AtomicFileWriter::writeNow(const std::filesystem::path& target,
                                            std::span<const std::uint8_t> bytes) {
    // Where the file system allows it, the temporary has no name until it is written and
    // locked, so a clean-up running meanwhile never sees one it could take.
    const std::filesystem::path directory =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    const int unnamed = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (unnamed >= 0) {
        if (auto outcome = writeUnnamed(unnamed, target, bytes))
            return *outcome;
    }
    return writeNamed(target, bytes);
}

std::size_t AtomicFileWriter::removeStaleTemporaries(const std::filesystem::path& target) {
    const std::string prefix = target.filename().string() + ".tmp-";
    const auto directory =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    std::error_code error;
    std::size_t removed = 0;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        int lockedFd = -1;
        if (isHeldByLiveWriter(it->path(), writerOf(name, prefix), lockedFd))
            continue;
        std::error_code ignored;
        if (std::filesystem::remove(it->path(), ignored))
            ++removed;
        if (lockedFd >= 0)
            ::close(lockedFd);
    }
    return removed;
}

AtomicFileWriter::AtomicFileWriter() : AtomicFileWriter(&AtomicFileWriter::writeNow) {}

AtomicFileWriter::AtomicFileWriter(WriteFunction writeFunction)
    : writeFunction_(std::move(writeFunction)) {}

AtomicFileWriter::~AtomicFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void AtomicFileWriter::write(std::filesystem::path target, std::vector<std::uint8_t> bytes,
                             Completion done) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(target), std::move(bytes), std::move(done)});
        if (!worker_.joinable())
            worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void AtomicFileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty())
            return; // stopping, and nothing left to write
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        running_ = true;
        lock.unlock();
        FileWriteOutcome outcome;
        try {
            outcome = writeFunction_(job.target, job.bytes);
        } catch (const std::exception& e) {
            outcome = {false, e.what()};
        }
        lock.lock();
        running_ = false;
        finished_.push_back({std::move(outcome), std::move(job.done)});
        idle_.notify_all();
    }
}

std::size_t AtomicFileWriter::drainCompletions() {
    std::deque<Finished> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(finished_);
    }
    for (auto& item : ready)
        if (item.done)
            item.done(item.outcome);
    return ready.size();
}

void AtomicFileWriter::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
}

std::size_t AtomicFileWriter::pendingCount() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + (running_ ? 1 : 0) + finished_.size();
}

} // namespace platform
