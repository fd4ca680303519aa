/*
 * Declares the interface for sending three kinds of hit, a screen view, an event and an exception,
 * for the property that trackingId() names; an event may come without its label, its value or
 * both.
 */
#pragma once

#include <optional>
#include <string>

namespace platform {

// One tracking property of the analytics service.
class AnalyticsTracker {
public:
    virtual ~AnalyticsTracker() = default;

    virtual const std::string& trackingId() const = 0;
    virtual void sendScreenView(const std::string& screenName) = 0;
    virtual void sendEvent(const std::string& category, const std::string& action,
                           const std::optional<std::string>& label,
                           std::optional<double> value) = 0;
    virtual void sendException(const std::string& description, bool fatal) = 0;
};

} // namespace platform
