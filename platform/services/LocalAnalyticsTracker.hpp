#pragma once

#include "platform/services/AnalyticsTracker.hpp"
#include "platform/services/JsonLineFile.hpp"

#include <memory>

namespace platform {

// Writes every hit as a JSON line: {"hit": "screenview"|"event"|"exception", "tid": ..., ...}.
class LocalAnalyticsTracker : public AnalyticsTracker {
public:
    // An exception's description is cut to this many bytes.
    static constexpr std::size_t MAX_DESCRIPTION_BYTES = 2000;

    LocalAnalyticsTracker(std::string trackingId, std::shared_ptr<JsonLineFile> file);

    const std::string& trackingId() const override { return trackingId_; }
    void sendScreenView(const std::string& screenName) override;
    void sendEvent(const std::string& category, const std::string& action,
                   const std::optional<std::string>& label, std::optional<double> value) override;
    void sendException(const std::string& description, bool fatal) override;

private:
    std::string trackingId_;
    std::shared_ptr<JsonLineFile> file_;
};

} // namespace platform
