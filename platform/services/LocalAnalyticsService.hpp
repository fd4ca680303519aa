#pragma once

#include "platform/services/AnalyticsService.hpp"
#include "platform/services/JsonLineFile.hpp"

#include <filesystem>
#include <map>

namespace platform {

// Analytics kept on the device: every hit of every tracker goes to one
// JSON-lines file (by default "analytics.jsonl" in app storage), moved aside as
// "analytics.jsonl.1" each time it reaches its limit of 1 MiB.
class LocalAnalyticsService : public AnalyticsService {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    explicit LocalAnalyticsService(const std::filesystem::path& storageDirectory);

    bool isSupported() const override { return true; }
    std::shared_ptr<AnalyticsTracker> getTracker(const std::string& trackingId) override;

    const std::filesystem::path& filePath() const { return file_->path(); }

private:
    std::shared_ptr<JsonLineFile> file_;
    std::map<std::string, std::shared_ptr<AnalyticsTracker>> trackers_;
};

} // namespace platform
