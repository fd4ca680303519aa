#pragma once

#include "platform/services/AnalyticsService.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The one door to analytics. Nothing here ever throws or reports a failure:
// analytics must never disturb the game.
class Tracker {
public:
    static void sendPage(const std::string& screenName);
    static void sendEvent(const std::string& category, const std::string& action,
                          const std::optional<std::string>& label = std::nullopt);
    static void sendEvent2(const std::string& category, const std::string& action,
                           const std::optional<std::string>& label = std::nullopt,
                           double value = 0);
    static void trackException(const std::string& message);

    // Chooses the service and tracking id; the set-up itself happens at the next
    // use. Without a service everything is dropped; without a tracking id the
    // service is not set up and the log says so once.
    static void configure(std::shared_ptr<platform::AnalyticsService> service,
                          std::optional<std::string> trackingId);

private:
    struct State {
        std::shared_ptr<platform::AnalyticsService> service;
        std::optional<std::string> trackingId;
        bool setUp = false;
        std::vector<std::shared_ptr<platform::AnalyticsTracker>> trackers;
    };
    static State& state();
    static State& instance();
    static bool supported(const State& s);
};

} // namespace game
