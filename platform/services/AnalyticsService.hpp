#pragma once

#include "platform/services/AnalyticsTracker.hpp"

#include <memory>
#include <string>

namespace platform {

// The analytics client. Any call may throw; callers guard.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual bool isSupported() const = 0;
    virtual std::shared_ptr<AnalyticsTracker> getTracker(const std::string& trackingId) = 0;
};

} // namespace platform
