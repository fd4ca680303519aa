#pragma once

#include "platform/services/CrashReporter.hpp"

#include <filesystem>

namespace platform {

// Stand-in: every report becomes one JSON file in "crash_reports" under app storage, of
// which the newest `KEPT_REPORTS` stay. The API key is kept only to show the client was
// given one; it is never written or logged.
class LocalCrashReporter : public CrashReporter {
public:
    static constexpr const char* FOLDER_NAME = "crash_reports";
    static constexpr std::size_t KEPT_REPORTS = 20;
    // A report's message is cut to this many bytes.
    static constexpr std::size_t MAX_MESSAGE_BYTES = 16u << 10;

    LocalCrashReporter(const std::filesystem::path& storageDirectory, std::string apiKey,
                       std::string version);

    void start() override;
    bool isStarted() const override { return started_; }
    // Throws std::runtime_error when the report cannot be written; nothing is sent
    // before start().
    void sendReport(const std::string& version, const std::string& message,
                    const std::string& context) override;

    const std::filesystem::path& folder() const { return folder_; }
    int reportCount() const { return reportCount_; }

private:
    // Removes the oldest reports past `KEPT_REPORTS`.
    void pruneOldReports() const;

    std::filesystem::path folder_;
    std::string apiKey_;
    std::string version_;
    bool started_ = false;
    int reportCount_ = 0;
};

} // namespace platform
