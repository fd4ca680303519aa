/*
 * Makes one tracker per tracking id and gives later callers the same one; all of them append
 * through a single shared JsonLineFile.
 */
#include "platform/services/LocalAnalyticsService.hpp"

#include "platform/services/LocalAnalyticsTracker.hpp"

namespace platform {

LocalAnalyticsService::LocalAnalyticsService(const std::filesystem::path& storageDirectory)
    : file_(std::make_shared<JsonLineFile>(storageDirectory / FILE_NAME)) {}

std::shared_ptr<AnalyticsTracker> LocalAnalyticsService::getTracker(const std::string& trackingId) {
    // A new id gets an empty pointer here, filled just below.
    auto& tracker = trackers_[trackingId];
    if (!tracker) {
        tracker = std::make_shared<LocalAnalyticsTracker>(trackingId, file_);
    }
    return tracker;
}

} // namespace platform
