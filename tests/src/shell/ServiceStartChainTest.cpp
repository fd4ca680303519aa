/*
 * Checks how outside services are started one after another on a timer, and which of them are left
 * out. The first tests give ServiceStartChain plain functions and compare the time at which each
 * ran. The later ones let OutsideServices::queueStarts fill a chain from settings and fake
 * clients, which write their calls into one shared Recorder. Nothing runs until begin() is called
 * and the manual clock is advanced, so a test decides to the millisecond which starts have
 * happened.
 */
#include "shell/ServiceStartChain.hpp"
#include "shell/OutsideServices.hpp"

#include "platform/runtime/ManualTimerService.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game {
namespace {

class ServiceStartChainTest : public ::testing::Test {
protected:
    platform::ManualTimerService timers;
    testsupport::LogCapture log;
    // Name and clock time of each start that ran, in the order they ran.
    std::vector<std::pair<std::string, std::int64_t>> runs;
    // Builds a start that logs its name with the current manual time. It captures the fixture, so
    // it must not run after the test has ended.
    std::function<void()> note(std::string name) {
        return [this, name] { runs.emplace_back(name, timers.nowMs()); };
    }
};

TEST_F(ServiceStartChainTest, RunsOneStartEveryFiveSecondsAndGoesOnAfterAFailure) {
    ServiceStartChain chain(timers);
    chain.add("a", note("a"));
    // Records itself before throwing, so the expected list can show that b had its turn although
    // it failed.
    chain.add("b", [this] {
        runs.emplace_back("b", timers.nowMs());
        throw std::runtime_error("no device");
    });
    // Throws an int, which is no std::exception, and is added with the flag set to true. The chain
    // has to survive it, and no "c failed" line may appear.
    chain.add(
        "c", [] { throw 7; }, true);
    chain.add("d", note("d"));
    chain.begin();

    timers.advance(4999);
    EXPECT_TRUE(runs.empty());
    // The clock now stands at 34999 ms, well past the fourth slot. The failed c still used up its
    // slot at 15000, so d runs at 20000 and not earlier.
    timers.advance(30000);
    const std::vector<std::pair<std::string, std::int64_t>> expected = {
        {"a", 5000}, {"b", 10000}, {"d", 20000}};
    EXPECT_EQ(runs, expected);
    EXPECT_TRUE(log.contains("b failed to start : no device"));
    EXPECT_FALSE(log.contains("c failed"));
    // After its last start the chain stops by itself and leaves no timer behind.
    EXPECT_FALSE(chain.isRunning());
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(ServiceStartChainTest, DestroyingTheChainCancelsItsTimer) {
    {
        // The inner block destroys the chain while its first start, due at 5000 ms, is still
        // pending. A timer that survived would call into a dead object.
        ServiceStartChain chain(timers);
        chain.add("a", note("a"));
        chain.begin();
    }
    timers.advance(10000);
    EXPECT_TRUE(runs.empty());
}

// Clients that record what the chain asked of them.
struct Recorder {
    // One list for all the fakes, so the order between different services can be compared as well.
    // The fakes hold it by reference, and it has to outlive them.
    std::vector<std::string> calls;
};

class FakeInterstitial : public platform::InterstitialAdNetwork {
public:
    explicit FakeInterstitial(Recorder& r, bool supported = true) : r_(r), supported_(supported) {}
    bool isSupported() const override { return supported_; }
    void start(const std::string& id, const std::string& sig) override {
        r_.calls.push_back("interstitial " + id + " " + sig);
    }

private:
    Recorder& r_;
    bool supported_;
};

class FakeVideo : public platform::VideoAdNetwork {
public:
    explicit FakeVideo(Recorder& r) : r_(r) {}
    // Expects the iOS id first and the Android id second; at() throws if fewer than two are
    // passed, instead of reading past the end.
    void create(const std::vector<std::string>& ids) override {
        r_.calls.push_back("video " + ids.at(0) + " " + ids.at(1));
    }

private:
    Recorder& r_;
};

// Accepts the key and then throws from initialize(), which gives the chain a service that fails
// halfway. The services queued after it must start all the same.
class FakeSdk : public platform::AdNetworkSdk {
public:
    explicit FakeSdk(Recorder& r) : r_(r) {}
    void setSdkKey(const std::string& key) override { r_.calls.push_back("sdk key " + key); }
    void initialize() override { throw std::runtime_error("sdk exploded"); }

private:
    Recorder& r_;
};

// Records only start(). The local flag makes needsPublisherId() return false, which lets the unit
// start without that setting; the remaining methods are inert.
class FakeMediation : public platform::RewardedVideoMediation {
public:
    FakeMediation(Recorder& r, bool local = false) : r_(r), local_(local) {}
    bool isSupported() const override { return true; }
    bool needsPublisherId() const override { return !local_; }
    void start(const std::string& id, bool autoFetch) override {
        r_.calls.push_back("mediation " + id + (autoFetch ? " auto" : " manual"));
    }
    bool isStarted() const override { return false; }
    void fetch(const std::string&) override {}
    bool isAvailable(const std::string&) const override { return false; }
    void show(const std::string&) override {}
    void cancelShow() override {}
    void setListener(Listener) override {}

private:
    Recorder& r_;
    bool local_;
};

class FakeCrashReporter : public platform::CrashReporter {
public:
    void start() override { started = true; }
    bool isStarted() const override { return started; }
    void sendReport(const std::string&, const std::string&, const std::string&) override {}
    bool started = false;
};

class OutsideServicesTest : public ServiceStartChainTest {
protected:
    // Builds a fresh set of clients per call, so a test can replace one before passing the set to
    // queueStarts. The two crash reporter callbacks capture the fixture: one records the key and
    // version, the other keeps the reporter for the test to inspect.
    OutsideServices::Clients clients() {
        OutsideServices::Clients c;
        c.interstitial = std::make_shared<FakeInterstitial>(recorder);
        c.video = std::make_shared<FakeVideo>(recorder);
        c.adSdk = std::make_shared<FakeSdk>(recorder);
        c.mediation = std::make_shared<FakeMediation>(recorder);
        c.makeCrashReporter = [this](const std::string& key, const std::string& version) {
            recorder.calls.push_back("crash " + key + " " + version);
            return std::make_shared<FakeCrashReporter>();
        };
        c.crashReporterStarted = [this](std::shared_ptr<platform::CrashReporter> r) {
            crashReporter = std::move(r);
        };
        return c;
    }
    // Gives every service its identifier. The values differ from one another, so a swapped setting
    // shows up in the recorded calls.
    static platform::ServiceSettings allSettings() {
        return platform::ServiceSettings::parse("interstitial.app_id = IID\n"
                                                "interstitial.app_signature = ISIG\n"
                                                "video.ios_app_id = VIOS\n"
                                                "video.android_app_id = VAND\n"
                                                "adsdk.sdk_key = SDKKEY\n"
                                                "mediation.publisher_id = PUB\n"
                                                "crash_reporter.api_key = CRASHKEY\n");
    }
    Recorder recorder;
    std::shared_ptr<platform::CrashReporter> crashReporter;
};

TEST_F(OutsideServicesTest, StartsEveryServiceInOrderAndKeepsTheCrashReporter) {
    ServiceStartChain chain(timers);
    OutsideServices::queueStarts(chain, allSettings(), clients());
    chain.begin();
    // Five services at 5000 ms apiece put the crash reporter at 25000 ms, so one millisecond
    // earlier it must not exist yet.
    timers.advance(24999);
    EXPECT_EQ(crashReporter, nullptr);
    timers.advance(1);
    // The SDK leaves only its key here because initialize() throws, and mediation still follows
    // it. The version 0.3 does not come from the settings.
    const std::vector<std::string> expected = {"interstitial IID ISIG", "video VIOS VAND",
                                               "sdk key SDKKEY", "mediation PUB manual",
                                               "crash CRASHKEY 0.3"};
    EXPECT_EQ(recorder.calls, expected);
    ASSERT_NE(crashReporter, nullptr);
    EXPECT_TRUE(crashReporter->isStarted());
    EXPECT_TRUE(log.contains("Ad network SDK failed to start : sdk exploded"));
    // Identifiers must not leak into the log, so every captured line is searched for them,
    // including the one about the failed SDK.
    for (const auto& line : log.lines) {
        for (const char* secret : {"IID", "ISIG", "VIOS", "SDKKEY", "PUB", "CRASHKEY"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST_F(OutsideServicesTest, AServiceWithoutItsIdentifierIsNotStartedAndSaysSoOnce) {
    ServiceStartChain chain(timers);
    // With only one of the two video ids set, the video service counts as not configured and
    // create() is not called.
    auto settings = platform::ServiceSettings::parse("video.ios_app_id = VIOS\n");
    OutsideServices::queueStarts(chain, settings, clients());
    chain.begin();
    timers.advance(60000);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(crashReporter, nullptr);
    // The minute covers every slot, and a count of exactly 1 also rules out a repeated message.
    EXPECT_EQ(log.count("setting video.android_app_id is not set"), 1);
    EXPECT_EQ(log.count("setting crash_reporter.api_key is not set"), 1);
    EXPECT_EQ(log.count("setting mediation.publisher_id is not set"), 1);
}

TEST_F(OutsideServicesTest, ALocalRewardedVideoUnitStartsWithoutAPublisher) {
    ServiceStartChain chain(timers);
    auto c = clients();
    // The client must be swapped before queueStarts receives the set.
    c.mediation = std::make_shared<FakeMediation>(recorder, true);
    OutsideServices::queueStarts(chain, platform::ServiceSettings::parse(""), c);
    chain.begin();
    timers.advance(60000);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"mediation  manual"});
    EXPECT_FALSE(log.contains("mediation.publisher_id"));
}

TEST_F(OutsideServicesTest, AnUnsupportedNetworkIsOnlyLogged) {
    ServiceStartChain chain(timers);
    auto c = clients();
    c.interstitial = std::make_shared<FakeInterstitial>(recorder, false);
    OutsideServices::queueStarts(chain, allSettings(), c);
    chain.begin();
    // Only the first slot has passed, so an empty call list speaks for the interstitial network
    // alone; the other services have not had their turn.
    timers.advance(5000);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_TRUE(log.contains("Interstitial ad network not supported"));
}

} // namespace
} // namespace game
