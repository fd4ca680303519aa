/*
 * Sends page views, events and exceptions to the trackers held in one static state. Each send
 * fetches that state through instance(), which does the set-up on first use after configure(),
 * then asks the service again whether it is supported and walks the tracker list. Where the set-up
 * yielded no tracker, the list is empty and the send does nothing. Exceptions from the service or
 * a tracker are caught and turned into log lines.
 */
#include "utils/Tracker.hpp"

#include "platform/runtime/Log.hpp"

#include <exception>

namespace game {

namespace {

// Analytics never stops the game: a failed call is logged and the game goes on. Called
// only from inside a catch block.
void logFailure(const char* call) {
    // Rethrows the exception being handled to find out its type, which lets the senders share one
    // catch (...) each. With no exception in flight, the bare throw would terminate the program.
    try {
        throw;
    } catch (const std::exception& e) {
        platform::logLine(std::string("Analytics ") + call + " failed : " + e.what());
    } catch (...) {
        platform::logLine(std::string("Analytics ") + call + " failed");
    }
}

} // namespace

Tracker::State& Tracker::state() {
    static State s;
    return s;
}

Tracker::State& Tracker::instance() {
    State& s = state();
    if (s.setUp) {
        return s;
    }
    // Set before the attempt, so an unsupported service, a missing id or a failure is not tried
    // and logged again at each send; configure() clears it to allow another attempt.
    s.setUp = true;
    s.trackers.clear();
    try {
        // A null service counts as unsupported and ends the set-up here.
        const bool isSupported = s.service && s.service->isSupported();
        platform::logLine(std::string("Analytics supported : ") + (isSupported ? "true" : "false"));
        if (!isSupported) {
            return s;
        }
        if (!s.trackingId || s.trackingId->empty()) {
            platform::logLine("Analytics not started: no tracking id is set");
            return s;
        }
        auto tracker = s.service->getTracker(*s.trackingId);
        if (tracker) {
            platform::logLine("Analytics tracker : " + tracker->trackingId());
            // The list was emptied above and this is the one place that fills it, so it holds at
            // most one tracker.
            s.trackers.push_back(std::move(tracker));
        }
    } catch (const std::exception& e) {
        platform::logLine(std::string("Analytics set-up failed : ") + e.what());
        s.trackers.clear();
    } catch (...) {
        platform::logLine("Analytics set-up failed");
        s.trackers.clear();
    }
    return s;
}

// Asked at each send as well as in the set-up, so a service that stops being supported later gets
// nothing more, even though its tracker is still listed.
bool Tracker::supported(const State& s) {
    return s.service && s.service->isSupported();
}

void Tracker::configure(std::shared_ptr<platform::AnalyticsService> service,
                        std::optional<std::string> trackingId) {
    State& s = state();
    s.service = std::move(service);
    s.trackingId = std::move(trackingId);
    // Makes the next send run the set-up again with the new service and id; the trackers of the
    // earlier service are dropped now.
    s.setUp = false;
    s.trackers.clear();
}

void Tracker::sendPage(const std::string& screenName) {
    try {
        State& s = instance();
        if (!supported(s)) {
            return;
        }
        for (const auto& tracker : s.trackers) {
            platform::logLine("SendPage tracker : " + tracker->trackingId() + " : " + screenName);
            tracker->sendScreenView(screenName);
        }
    } catch (...) {
        logFailure("sendPage");
    }
}

void Tracker::sendEvent(const std::string& category, const std::string& action,
                        const std::optional<std::string>& label) {
    try {
        State& s = instance();
        if (!supported(s)) {
            return;
        }
        for (const auto& tracker : s.trackers) {
            platform::logLine("SendEvent tracker : " + tracker->trackingId() + " : " + category +
                              " :" + action);
            // No value is passed on, which differs from a value of 0.
            tracker->sendEvent(category, action, label, std::nullopt);
        }
    } catch (...) {
        logFailure("sendEvent");
    }
}

// Unlike sendEvent, passes a number in every case: a caller who leaves out the value sends 0.
void Tracker::sendEvent2(const std::string& category, const std::string& action,
                         const std::optional<std::string>& label, double value) {
    try {
        State& s = instance();
        if (!supported(s)) {
            return;
        }
        for (const auto& tracker : s.trackers) {
            platform::logLine("SendEvent tracker : " + tracker->trackingId() + " : " + category +
                              " :" + action);
            tracker->sendEvent(category, action, label, value);
        }
    } catch (...) {
        logFailure("sendEvent");
    }
}

void Tracker::trackException(const std::string& message) {
    try {
        State& s = instance();
        if (!supported(s)) {
            return;
        }
        for (const auto& tracker : s.trackers) {
            tracker->sendException(message, false);
        }
    } catch (...) {
        logFailure("sendException");
    }
}

} // namespace game
