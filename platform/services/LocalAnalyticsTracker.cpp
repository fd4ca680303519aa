/*
 * Turns each hit into one JSON record carrying its kind and the tracking id, and appends it to the
 * shared file. Errors thrown by the append reach the caller.
 */
#include "platform/services/LocalAnalyticsTracker.hpp"

#include <utility>

namespace platform {

LocalAnalyticsTracker::LocalAnalyticsTracker(std::string trackingId,
                                             std::shared_ptr<JsonLineFile> file)
    : trackingId_(std::move(trackingId)), file_(std::move(file)) {}

void LocalAnalyticsTracker::sendScreenView(const std::string& screenName) {
    file_->append({{"hit", "screenview"}, {"tid", trackingId_}, {"screen", screenName}});
}

void LocalAnalyticsTracker::sendEvent(const std::string& category, const std::string& action,
                                      const std::optional<std::string>& label,
                                      std::optional<double> value) {
    nlohmann::json record = {
        {"hit", "event"}, {"tid", trackingId_}, {"category", category}, {"action", action}};
    // An absent label or value leaves its key out of the record instead of writing null.
    if (label) {
        record["label"] = *label;
    }
    if (value) {
        record["value"] = *value;
    }
    file_->append(record);
}

// The cut counts bytes, so it may split a UTF-8 character; JsonLineFile::lineOf replaces the
// broken bytes when it writes the line.
void LocalAnalyticsTracker::sendException(const std::string& description, bool fatal) {
    // An error's message can be of any length; the line must stay far inside the file's limit.
    file_->append({{"hit", "exception"},
                   {"tid", trackingId_},
                   {"description", description.substr(0, MAX_DESCRIPTION_BYTES)},
                   {"fatal", fatal}});
}

} // namespace platform
