/*
 * Checks the loading of the startup assets: which directories are requested, how failures are
 * retried and when the loader gives up. loadFiles() hands the list to a fake store, the test
 * answers for the store with report() and fail(), and the manual timers bring on the retries. The
 * outcome is read from two callback counters, the scripted alerts and the recorded analytics.
 * Level, scale and tracker are static state, so they are set and restored around the tests.
 */
#include "shell/StartupLoader.hpp"

#include "Application.hpp"
#include "constants/ApplicationConstants.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "support/FakeAssetLoader.hpp"
#include "support/RecordingAnalytics.hpp"
#include "utils/Tracker.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

class StartupLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { Tracker::configure(analytics, "UA-00000000-0"); }
    // Tracker, level and scale outlive the fixture; without this reset, a test that changes them
    // would affect the tests run after it.
    void TearDown() override {
        Tracker::configure(nullptr, std::nullopt);
        Application::currentLevel = 1;
        ApplicationConstants::SCALE_RESOLUTION = 1;
    }
    // Returned as a temporary, so since C++17 the loader is built directly in the caller's
    // variable, with no move. Its callbacks count completions and give-ups in the fixture.
    StartupLoader make() {
        return StartupLoader(store, timers, &alerts,
                             {[this] { ++completions; }, [this] { ++giveUps; }});
    }
    testsupport::FakeAssetLoader store;
    platform::ManualTimerService timers;
    platform::ScriptedAlertService alerts;
    std::shared_ptr<testsupport::RecordingAnalytics> analytics =
        std::make_shared<testsupport::RecordingAnalytics>();
    int completions = 0;
    int giveUps = 0;
};

TEST_F(StartupLoaderTest, QueuesTheSevenDirectoriesForTheScaleAndPlanet) {
    ApplicationConstants::SCALE_RESOLUTION = 2;
    Application::currentLevel = 3;
    // Differs from currentLevel, so the checks below can tell that loading updated it to 3.
    Application::loadedLevel = 1;
    auto loader = make();
    loader.loadFiles();
    using T = TextureStorage;
    // The order is compared too. Scale 2 gives the 2x folders and level 3 appears in both level
    // paths, while fonts, audio and timelines depend on neither.
    const std::vector<DirectoryLoad> expected = {
        {"assets/textures/startup/2x", T::CompressedWithAlpha, false, false},
        {"assets/textures/ui/2x", T::UncompressedBgra, false, false},
        {"assets/fonts/", T::UncompressedBgra, true, false},
        {"assets/textures/levels/3/2x", T::UncompressedBgra, false, false},
        {"assets/textures/game/2x", T::CompressedWithAlpha, false, false},
        {"assets/audio", T::UncompressedBgra, false, false},
        {"assets/timelines", T::UncompressedBgra, false, false},
        {"assets/textures/levels_background/3/2x", T::UncompressedBgra, false, true},
    };
    EXPECT_EQ(store.lastLoad, expected);
    EXPECT_EQ(Application::loadedLevel, 3);
    EXPECT_EQ(Application::selectedLevel, 3);
}

TEST_F(StartupLoaderTest, ReadsTheFirstAttemptsDirectoriesAheadAndNothingOnceItBegan) {
    ApplicationConstants::SCALE_RESOLUTION = 2;
    Application::currentLevel = 3;
    auto loader = make();
    loader.readAhead();
    ASSERT_EQ(store.readAhead.size(), 1u);
    EXPECT_TRUE(store.queued.empty()) << "reading ahead queues nothing";
    EXPECT_EQ(store.loads, 0);
    loader.loadFiles();
    // The list read ahead must equal the one loaded afterwards. Once loading has begun, a further
    // readAhead() adds nothing, so the count stays at 1.
    EXPECT_EQ(store.lastLoad, store.readAhead.front());
    loader.readAhead();
    EXPECT_EQ(store.readAhead.size(), 1u);
}

TEST_F(StartupLoaderTest, LoadOutcomes) {
    // For example, "two failures" loads three times and completes on the third, while "three
    // failures" uses up the attempts and ends in the alert.
    struct Case {
        const char* name;
        int failures;
        int expectedLoads;
        int expectedCompletions;
        bool expectAlert;
    };
    const Case cases[] = {
        {"success", 0, 1, 1, false},
        {"one failure", 1, 2, 1, false},
        {"two failures", 2, 3, 1, false},
        {"three failures", 3, 3, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the fake's counters before a new loader refers to it. The timers are shared by
        // all rows, so only time differences matter.
        store = {};
        completions = giveUps = 0;
        analytics->hits.clear();
        platform::ScriptedAlertService freshAlerts;
        StartupLoader loader(store, timers, &freshAlerts,
                             {[this] { ++completions; }, [this] { ++giveUps; }});
        loader.loadFiles();
        for (int i = 0; i < c.failures; ++i) {
            // Partial progress must not count as completion; only a report of 1 does.
            store.report(0.4);
            store.fail();
            store.fail(); // later errors of the same attempt are not heard
            EXPECT_EQ(store.purges, i + 1);
            // The wait after a failure is 2000 ms. It also applies to the last one: the alert is
            // still absent at 1999 ms and comes with the next millisecond, in place of a fourth
            // load.
            timers.advance(1999);
            EXPECT_EQ(store.loads, i + 1);
            EXPECT_TRUE(freshAlerts.shown().empty());
            timers.advance(1);
        }
        // The attempt now running succeeds, unless the failures have used up MAX_ATTEMPTS.
        if (c.failures < StartupLoader::MAX_ATTEMPTS) {
            store.report(1);
        }
        // Extra time in which a surplus retry or a second callback would show.
        timers.advance(10000);
        EXPECT_EQ(store.loads, c.expectedLoads);
        EXPECT_EQ(completions, c.expectedCompletions);
        EXPECT_EQ(giveUps, c.expectAlert ? 1 : 0);
        EXPECT_EQ(loader.hasGivenUp(), c.expectAlert);
        ASSERT_EQ(freshAlerts.shown().size(), c.expectAlert ? 1u : 0u);
        if (c.expectAlert) {
            EXPECT_EQ(freshAlerts.shown()[0].title, "Startup Failed");
            EXPECT_EQ(freshAlerts.shown()[0].message,
                      "Please try closing down other applications, then restart this app.");
            EXPECT_EQ(analytics->hits,
                      (std::vector<std::string>{
                          "exception Can not startup application due to loading of files failed"}));
        } else {
            EXPECT_TRUE(analytics->hits.empty());
        }
    }
}

TEST_F(StartupLoaderTest, GivingUpWithoutAlertsStillTellsAnalytics) {
    // Neither an alert service nor callbacks are supplied, so giving up has to work without both.
    StartupLoader loader(store, timers, nullptr, {});
    for (int i = 0; i < 3; ++i) {
        // Each round calls loadFiles() itself in addition to the retry that the 2000 ms may bring;
        // the give-up must still be reported only once.
        loader.loadFiles();
        store.fail();
        timers.advance(2000);
    }
    EXPECT_TRUE(loader.hasGivenUp());
    EXPECT_EQ(analytics->hits.size(), 1u);
}

TEST_F(StartupLoaderTest, ALateReportOfAnAbandonedAttemptIsIgnored) {
    auto loader = make();
    loader.loadFiles();
    auto staleReport = [&] { store.report(1); };
    store.fail();
    staleReport(); // purged: the fake drops the handlers, as the store does
    EXPECT_EQ(completions, 0);
    timers.advance(2000);
    store.report(1);
    // A second report of completion in the same attempt must not run the callback again.
    store.report(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(StartupLoaderTest, DestroyingTheLoaderCancelsItsRetry) {
    {
        // The block ends with a retry due in 2000 ms. If it outlived the loader, the 5000 ms below
        // would bring a second load.
        auto loader = make();
        loader.loadFiles();
        store.fail();
    }
    timers.advance(5000);
    EXPECT_EQ(store.loads, 1);
}

} // namespace
} // namespace game
