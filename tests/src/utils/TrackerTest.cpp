/*
 * Runs the static Tracker against a fake analytics service and checks what is sent, what is logged
 * and that trouble in the service stays hidden from the caller. The service hands out a tracker
 * that records each hit, and either of the two can be told to throw. Tests configure the Tracker
 * first, send through it, and then read the recorded hits, the count of set-ups and the captured
 * log.
 */
#include "utils/Tracker.hpp"

#include "constants/TrackingNames.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game {
namespace {

// One record serves all kinds: events fill a and b with category and action, while pages and
// exceptions use only a for their name or text.
struct Hit {
    std::string kind, a, b;
    std::optional<std::string> label;
    std::optional<double> value;
};

class RecordingTracker : public platform::AnalyticsTracker {
public:
    explicit RecordingTracker(std::string id) : id_(std::move(id)) {}
    const std::string& trackingId() const override { return id_; }
    void sendScreenView(const std::string& name) override {
        // Throws before the hit is recorded, so a failed send leaves nothing in the list.
        maybeThrow();
        hits.push_back({"page", name, "", std::nullopt, std::nullopt});
    }
    void sendEvent(const std::string& c, const std::string& a, const std::optional<std::string>& l,
                   std::optional<double> v) override {
        maybeThrow();
        hits.push_back({"event", c, a, l, v});
    }
    void sendException(const std::string& d, bool fatal) override {
        maybeThrow();
        hits.push_back({fatal ? "fatal" : "exception", d, "", std::nullopt, std::nullopt});
    }
    void maybeThrow() const {
        if (throwOnSend) {
            throw std::runtime_error("service down");
        }
    }
    std::vector<Hit> hits;
    bool throwOnSend = false;

private:
    std::string id_;
};

class RecordingService : public platform::AnalyticsService {
public:
    bool isSupported() const override { return supported; }
    std::shared_ptr<platform::AnalyticsTracker> getTracker(const std::string& id) override {
        // Counted before the throw, so a failed set-up counts as an attempt too.
        ++setUps;
        if (throwOnSetUp) {
            throw std::runtime_error("no network");
        }
        tracker = std::make_shared<RecordingTracker>(id);
        return tracker;
    }
    bool supported = true;
    bool throwOnSetUp = false;
    int setUps = 0;
    // Null until a set-up succeeds, so a test has to get one before it reads hits or sets a flag
    // through it.
    std::shared_ptr<RecordingTracker> tracker;
};

class TrackerTest : public ::testing::Test {
protected:
    // The Tracker's configuration is static, so it is taken back to no service and no id before
    // the next test.
    void TearDown() override { Tracker::configure(nullptr, std::nullopt); }
    std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
    testsupport::LogCapture log;
};

TEST_F(TrackerTest, SendsEachKindOnceAndLogsPagesAndEvents) {
    Tracker::configure(service, "UA-12345678-1");
    Tracker::sendPage(TrackingNames::SCREEN_MAIN_MENU);
    Tracker::sendEvent("buy", "magnet_2");
    Tracker::sendEvent2("progress_save", "failed", std::nullopt, 3);
    Tracker::trackException("boom");

    // Four sends share a single set-up.
    ASSERT_EQ(service->setUps, 1);
    const auto& hits = service->tracker->hits;
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].a, "main_menu");
    EXPECT_EQ(hits[1].a, "buy");
    EXPECT_EQ(hits[1].b, "magnet_2");
    EXPECT_FALSE(hits[1].label);
    EXPECT_FALSE(hits[1].value);
    EXPECT_EQ(hits[2].value, 3.0);
    EXPECT_EQ(hits[3].kind, "exception");
    EXPECT_TRUE(log.contains("SendPage tracker : UA-12345678-1 : main_menu"));
    EXPECT_TRUE(log.contains("SendEvent tracker : UA-12345678-1 : buy :magnet_2"));
    // The exception was sent, as the fourth hit shows, but its text does not go to the log.
    EXPECT_FALSE(log.contains("boom"));
}

TEST_F(TrackerTest, UnsupportedServiceSendsNothing) {
    service->supported = false;
    Tracker::configure(service, "UA-12345678-1");
    EXPECT_NO_THROW(Tracker::sendEvent("game", "start"));
    // An unsupported service is never asked for a tracker.
    EXPECT_EQ(service->setUps, 0);
    EXPECT_TRUE(log.contains("Analytics supported : false"));
}

TEST_F(TrackerTest, FailuresOfTheServiceNeverReachTheCaller) {
    Tracker::configure(service, "UA-12345678-1");
    // This first send has to succeed: it makes sure the recording tracker exists before the next
    // line reaches into it.
    Tracker::sendPage("game");
    service->tracker->throwOnSend = true;
    EXPECT_NO_THROW(Tracker::sendPage("game"));
    EXPECT_NO_THROW(Tracker::sendEvent2("game", "complete"));
    EXPECT_NO_THROW(Tracker::trackException("x"));
}

TEST_F(TrackerTest, AFailedSetUpLeavesAnalyticsOffForTheRun) {
    service->throwOnSetUp = true;
    Tracker::configure(service, "UA-12345678-1");
    EXPECT_NO_THROW(Tracker::sendPage("game"));
    EXPECT_NO_THROW(Tracker::sendPage("shop"));
    // The second page does not try the set-up again, so one failure costs a single attempt.
    EXPECT_EQ(service->setUps, 1);
    EXPECT_TRUE(log.contains("Analytics set-up failed : no network"));
}

TEST_F(TrackerTest, WithoutATrackingIdTheServiceIsNotStartedAndTheLogSaysSoOnce) {
    Tracker::configure(service, std::nullopt);
    Tracker::sendPage("game");
    Tracker::sendEvent("game", "start");
    EXPECT_EQ(service->setUps, 0);
    // Two sends, one line: the missing id is not reported for each hit.
    EXPECT_EQ(log.count("no tracking id"), 1);
}

TEST_F(TrackerTest, NoServiceAtAllIsHarmless) {
    // An id alone is not enough to send anything, and the null service must not be called.
    Tracker::configure(nullptr, "UA-12345678-1");
    EXPECT_NO_THROW(Tracker::sendPage("game"));
    EXPECT_NO_THROW(Tracker::trackException("x"));
}

} // namespace
} // namespace game
