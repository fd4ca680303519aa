#pragma once

#include "platform/storage/FileWriteOutcome.hpp"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace platform {

// Replaces a file so that a kill at any moment leaves the old or the new content, never
// a mix: the bytes go to a temporary file in the same directory, are flushed to disk and
// the temporary is renamed over the target.
//
// `write` runs on one worker thread, in the order asked; its completion runs on the
// thread that calls `drainCompletions` (the main loop, between frames), so callers never
// see a callback from another thread. Every write reports success or failure.
class AtomicFileWriter {
public:
    using Completion = std::function<void(const FileWriteOutcome&)>;
    using WriteFunction = std::function<FileWriteOutcome(const std::filesystem::path&,
                                                         std::span<const std::uint8_t>)>;

    AtomicFileWriter();
    // Tests pass a stand-in for the file system step to script outcomes.
    explicit AtomicFileWriter(WriteFunction writeFunction);
    // Finishes the queued writes; completions not drained by then are dropped.
    ~AtomicFileWriter();

    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // The synchronous step itself, usable from any thread.
    static FileWriteOutcome writeNow(const std::filesystem::path& target,
                                     std::span<const std::uint8_t> bytes);

    // Removes temporaries a killed process left beside `target`, never one a live writer
    // holds (each write keeps its temporary locked); call it before any write of this
    // process to that target starts. Returns how many were removed.
    static std::size_t removeStaleTemporaries(const std::filesystem::path& target);

    void write(std::filesystem::path target, std::vector<std::uint8_t> bytes, Completion done);

    // Runs the completions of finished writes on the calling thread; returns how many ran.
    std::size_t drainCompletions();
    void pump() { drainCompletions(); }

    // Blocks until every queued write has finished (their completions still wait for a drain).
    void waitIdle();

    // Writes queued, running, or finished with a completion not yet drained.
    std::size_t pendingCount() const;

private:
    struct Job {
        std::filesystem::path target;
        std::vector<std::uint8_t> bytes;
        Completion done;
    };
    struct Finished {
        FileWriteOutcome outcome;
        Completion done;
    };

    void run();

    WriteFunction writeFunction_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::deque<Finished> finished_;
    bool running_ = false; // a job is being written
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace platform
