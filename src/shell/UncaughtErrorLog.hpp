#pragma once

#include "platform/runtime/UncaughtErrorHook.hpp"
#include "platform/services/JsonLineFile.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// Every uncaught error, written down whatever the outside services: a line in the log and a
// record in a crash file in the app-storage folder. Without it an error the app survives
// would leave no trace when no crash reporter or tracker is set up.
//
// An error that repeats (one thrown every frame) must not fill the disk: each distinct error
// of a launch gets one line, written when it first comes, whose count is then kept up in
// place; the file is moved aside as "<name>.1" when a launch begins near its limit.
class UncaughtErrorLog {
public:
    static constexpr const char* FILE_NAME = "uncaught_errors.jsonl";
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1u << 20;
    // Distinct errors of one launch with a line of their own; later ones share one line.
    static constexpr std::size_t MAX_DISTINCT_ERRORS = 50;
    // A line is cut to this, its message shortened as needed.
    static constexpr std::size_t MAX_LINE_BYTES = 4096;

    // The app-storage folder; empty: the log line only.
    explicit UncaughtErrorLog(std::filesystem::path storageDirectory);
    // Writes the counts not yet in the file.
    ~UncaughtErrorLog();
    UncaughtErrorLog(const UncaughtErrorLog&) = delete;
    UncaughtErrorLog& operator=(const UncaughtErrorLog&) = delete;

    void record(const platform::UncaughtError& error);
    // Brings every count in the file up to date (counts are written as they double
    // otherwise, so a kill leaves each within half of the truth).
    void flush();

    // The thrown type in readable form ("std::runtime_error"), or a word for a non-error.
    static std::string typeOf(const platform::UncaughtError& error);

private:
    struct Seen {
        std::uint64_t count = 0;
        std::uint64_t written = 0;    // the count the file holds
        std::uintmax_t offset = 0;    // where its line begins
        std::uint64_t generation = 0; // of the file the line went to
        bool onFile = false;
    };

    Seen* find(const std::string& type, const std::string& message);
    void addLine(Seen& seen, const std::string& type, const std::string& message);
    void writeCount(Seen& seen);

    std::unique_ptr<platform::JsonLineFile> file_;
    bool fileReady_ = false;
    std::unordered_map<std::string, Seen> seen_; // by type and message
    Seen others_;                                // every error past the distinct ones
};

} // namespace game
