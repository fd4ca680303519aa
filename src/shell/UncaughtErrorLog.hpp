#pragma once

#include "platform/runtime/UncaughtErrorHook.hpp"

#include <filesystem>
#include <string>

namespace game {

// Every uncaught error, written down whatever the outside services: a line in the log and a
// record in a crash file in the app-storage folder. Without it an error the app survives
// would leave no trace when no crash reporter or tracker is set up.
class UncaughtErrorLog {
public:
    static constexpr const char* FILE_NAME = "uncaught_errors.jsonl";

    // The app-storage folder; empty: the log line only.
    explicit UncaughtErrorLog(std::filesystem::path storageDirectory);

    void record(const platform::UncaughtError& error) const;
    // The thrown type in readable form ("std::runtime_error"), or a word for a non-error.
    static std::string typeOf(const platform::UncaughtError& error);

private:
    std::filesystem::path file_;
};

} // namespace game
