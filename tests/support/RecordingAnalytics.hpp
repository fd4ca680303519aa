/*
 * One object plays both the analytics service and its tracker, so the hits of every tracker it
 * hands out land in one list, in the order they were sent.
 */
#pragma once

#include "platform/services/AnalyticsService.hpp"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// Analytics that keeps every hit as a line: "page main_menu", "event game start",
// "exception <message>".
class RecordingAnalytics : public platform::AnalyticsService,
                           public platform::AnalyticsTracker,
                           public std::enable_shared_from_this<RecordingAnalytics> {
public:
    bool isSupported() const override { return true; }
    std::shared_ptr<platform::AnalyticsTracker> getTracker(const std::string&) override {
        // Works only while a shared_ptr owns the object; one made on the stack would throw
        // std::bad_weak_ptr here.
        return shared_from_this();
    }
    const std::string& trackingId() const override { return id_; }
    void sendScreenView(const std::string& name) override { hits.push_back("page " + name); }
    // The label and the value are dropped, so events that differ only in those give equal lines.
    void sendEvent(const std::string& category, const std::string& action,
                   const std::optional<std::string>&, std::optional<double>) override {
        hits.push_back("event " + category + " " + action);
    }
    void sendException(const std::string& description, bool) override {
        hits.push_back("exception " + description);
    }

    std::vector<std::string> hits;

private:
    std::string id_ = "UA-00000000-0";
};

} // namespace testsupport
